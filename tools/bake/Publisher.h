#pragma once

#include <filesystem>
#include <string>

namespace Orbek::Bake {

struct PublishOptions {
    /// The folder that holds "Assets".
    std::filesystem::path bakedFolder;
    std::filesystem::path siteFolder;
    /// Must differ from that of the release before, or games that have that one will not look at this one.
    int version = 0;
    /// Where the web server serves `siteFolder`.
    std::string url;
};

/// Writes a baked tree as a release for the updatable resource mode. The files of earlier releases stay, and
/// "version.json" is replaced last, so the folder can be served meanwhile. Throws when a file cannot be read or
/// written, or the release is too large.
void Publish(const PublishOptions& options);

} // namespace Orbek::Bake
