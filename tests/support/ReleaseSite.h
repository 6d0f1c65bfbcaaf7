#pragma once

#include "framework/releases/VersionInfo.h"
#include "framework/releases/VersionList.h"
#include "support/TempDirectory.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Orbek {

/// Puts in `site`, for the game on Android, a release that lists whatever it is given, as a server that the bake did
/// not fill might. `address` is where the web server serves `site`.
inline VersionList PublishAsIs(const TempDirectory& site, const std::string& address, int version,
                               const std::map<std::string, std::string>& files) {
    VersionList list{version, {}};
    for (const auto& [name, bytes] : files) {
        const auto [file, zip] = Pack(bytes);
        site.Write("Android/" + file.ZipName(), zip);
        list.resources.push_back({name, "", {"0"}, file});
    }
    const auto [listFile, listZip] = Pack(list.ToText());
    site.Write("Android/" + listFile.ZipName(), listZip);
    const VersionInfo info{.LatestGameVersion = "9.9.9",
                           .InternalResourceVersion = version,
                           .UpdatePrefixUri = address + "/Android",
                           .VersionListLength = listFile.length,
                           .VersionListHashCode = listFile.hashCode,
                           .VersionListZipLength = listFile.zipLength,
                           .VersionListZipHashCode = listFile.zipHashCode};
    site.Write("Android/version.json", nlohmann::json(info).dump());
    return list;
}

} // namespace Orbek
