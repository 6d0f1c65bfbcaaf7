/*
 * Packs the baked assets that ShippedAssets does not contain into the site folder, then a version
 * list that describes them, then version.json, which carries the length and hash of that list.
 * Control runs once through Publish, and the later steps need the results of the earlier ones. A
 * failure on the way throws before version.json is replaced, so the site still announces the
 * earlier release.
 */
#include "bake/Publisher.h"

#include "bake/SourceTree.h"
#include "core/startup/BuildInfo.h"
#include "core/startup/ShippedAssets.h"
#include "engine/base/LimitedJson.h"
#include "framework/releases/VersionInfo.h"
#include "framework/releases/VersionList.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Orbek::Bake {
namespace fs = std::filesystem;
namespace {

// Writes "version.json.tmp" beside "version.json", say, and renames it over the target. Both are
// in one folder, so the rename needs no copy and a reader does not meet half a file.
void Replace(const fs::path& path, std::string_view bytes) {
    const fs::path pending = fs::path(path) += ".tmp";
    WriteFile(pending, bytes);
    fs::rename(pending, path);
}

PackedFile AddToSite(const fs::path& site, std::string_view bytes) {
    const Packed packed = Pack(bytes);
    Replace(site / packed.file.ZipName(), packed.zipBytes);
    return packed.file;
}

/// "Logo@zh-cn.png" is the variant "zh-cn" of "Logo.png".
ResourceInfo Describe(fs::path asset, const PackedFile& file) {
    const std::string stem = asset.stem().string();
    std::string variant;
    if (const size_t mark = stem.rfind('@'); mark != std::string::npos) {
        variant = stem.substr(mark + 1);
        asset.replace_filename(stem.substr(0, mark) + asset.extension().string());
    }
    return {asset.generic_string(), variant, {"0"}, file};
}

// The set sorts the paths, so the list does not depend on the order in which the file system
// yields them.
std::set<fs::path> AssetsIn(const fs::path& bakedFolder) {
    std::set<fs::path> assets;
    for (const auto& entry : fs::recursive_directory_iterator(bakedFolder / "Assets")) {
        const fs::path asset = entry.path().lexically_relative(bakedFolder);
        if (entry.is_regular_file() && !ShippedAssets::Contains(asset.generic_string()))
            assets.insert(asset);
    }
    return assets;
}

} // namespace

void Publish(const PublishOptions& options) {
    // Read before anything is written, so a missing build file leaves the site untouched.
    const auto build = ParseJson(ReadFile(options.bakedFolder / ShippedAssets::BuildInfo), BuildInfo::Limits);

    VersionList list{options.version, {}};
    for (const fs::path& asset : AssetsIn(options.bakedFolder))
        list.resources.push_back(Describe(asset, AddToSite(options.siteFolder, ReadFile(options.bakedFolder / asset))));
    // Read back first, so that a list which every game would refuse is refused here.
    const PackedFile listFile = AddToSite(options.siteFolder, VersionList::Parse(list.ToText()).ToText());

    const VersionInfo info{.LatestGameVersion = build.at("GameVersion"),
                           .InternalGameVersion = build.at("InternalGameVersion"),
                           .InternalResourceVersion = options.version,
                           .UpdatePrefixUri = options.url,
                           .VersionListLength = listFile.length,
                           .VersionListHashCode = listFile.hashCode,
                           .VersionListZipLength = listFile.zipLength,
                           .VersionListZipHashCode = listFile.zipHashCode};
    Replace(options.siteFolder / "version.json", nlohmann::json(info).dump(2) + '\n');
}

} // namespace Orbek::Bake
