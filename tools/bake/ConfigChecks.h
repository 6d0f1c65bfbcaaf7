#pragma once

#include "bake/SourceTree.h"

#include <map>

namespace Orbek::Bake {

/// The configuration that the game reads at start, below the content folder.
inline const std::string DefaultConfigSource = "config/DefaultConfig.txt";

struct ConfigValue {
    float value = 0;
    Location where;
};

/// The values of a configuration by key. Reports each line that the game's load would not read.
std::map<std::string, ConfigValue, std::less<>> ReadConfig(const SourceFile& config, Diagnostics& diagnostics);

/// Reports each line that the game's load would refuse, and each key that it needs and does not find.
void CheckConfig(const SourceFile& config, Diagnostics& diagnostics);

} // namespace Orbek::Bake
