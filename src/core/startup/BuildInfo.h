#pragma once

#include "engine/base/LimitedJson.h"

#include <string>

namespace Orbek {

/// What the build says of itself. The publisher reads it too, to name the release's game version.
struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    /// Where the version information is; "{0}" stands for the platform's name.
    std::string CheckVersionUrl;
    /// The game's store pages.
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;

    /// A few plain keys.
    static constexpr JsonLimits Limits{.maxBytes = 64 << 10, .maxDepth = 8};
};

} // namespace Orbek
