#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Orbek::Bake {

struct BakedJob {
    /// A hash of everything the job read; 0 after a failure.
    size_t fingerprint = 0;
    std::vector<std::string> outputs;
};

/// What earlier bakes made, by job name.
using Manifest = std::map<std::string, BakedJob>;

/// Empty when there is no such file, which only costs a full bake.
Manifest LoadManifest(const std::filesystem::path& file);
void SaveManifest(const Manifest& manifest, const std::filesystem::path& file);

} // namespace Orbek::Bake
