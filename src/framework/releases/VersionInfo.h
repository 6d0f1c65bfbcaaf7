#pragma once

#include "engine/base/LimitedJson.h"

#include <string>

namespace Orbek {

/// What the server says about the newest release. The fields' names are the document's keys.
struct VersionInfo {
    /// Asks for a new installation; the start-up does not act on it.
    bool ForceUpdateGame = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    /// Where the version list and the resources are.
    std::string UpdatePrefixUri;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;

    /// The document is a few plain keys.
    static constexpr JsonLimits Limits{.maxBytes = 64 << 10, .maxDepth = 8};
};

void to_json(nlohmann::json& document, const VersionInfo& info);
/// A missing key leaves its field as it is; a value of the wrong type throws.
void from_json(const nlohmann::json& document, VersionInfo& info);

} // namespace Orbek
