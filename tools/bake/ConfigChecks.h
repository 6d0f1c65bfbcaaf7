#pragma once

#include "bake/SourceTree.h"

namespace Orbek::Bake {

/// The configuration that the game reads at start, below the content folder.
inline const std::string DefaultConfigSource = "config/DefaultConfig.txt";

/// Reports each line that the game's load would refuse, and each key that it needs and does not find.
void CheckConfig(const SourceFile& config, Diagnostics& diagnostics);

} // namespace Orbek::Bake
