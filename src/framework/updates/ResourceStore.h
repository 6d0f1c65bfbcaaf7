#pragma once

#include "framework/releases/VersionList.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Orbek {

/// The downloaded resources in the data directory, and which of them stand in for shipped files.
///
/// A download replaces nothing: it lies beside the older files, named after its contents, and counts only once the list
/// of installed resources names it. That list is replaced in one step, so however an update ends, the next start finds
/// the whole of one release. Every list in the store leaves out the assets that always come with the game.
class ResourceStore {
public:
    /// Puts what an earlier run installed in front of the shipped files, unless any of it is missing or damaged.
    explicit ResourceStore(const std::filesystem::path& folder);
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;
    ~ResourceStore();

    /// The newest version list that was downloaded, installed or not.
    const std::optional<VersionList>& Latest() const { return latest; }
    /// The resources in effect; none while the game runs on its shipped files alone.
    const VersionList& Installed() const { return installed; }
    /// Whether exactly this file is shipped or downloaded. It reads the file to find out.
    bool Has(const ResourceInfo& resource) const { return IsShipped(resource) || IsDownloaded(resource.file); }

    /// These three throw when a file cannot be written.
    void SetLatest(VersionList list);
    void Add(const PackedFile& file, std::string_view plainBytes);
    /// From now on assets are loaded from the list's resources, all of which the store must have. Says whether that
    /// changes any.
    bool Install(const VersionList& list);

private:
    using Overlay = std::map<std::string, std::filesystem::path, std::less<>>;

    static bool IsShipped(const ResourceInfo& resource);
    bool IsDownloaded(const PackedFile& file) const;
    /// Nothing when the store lacks one of the resources.
    std::optional<Overlay> OverlayFor(const VersionList& list) const;
    /// Only at the start: later on, assets loaded before an update may still read their old files.
    void RemoveUnlistedFiles() const;

    std::filesystem::path filesFolder;
    std::filesystem::path latestFile;
    std::filesystem::path installedFile;
    std::optional<VersionList> latest;
    VersionList installed;
    Overlay overlay;
};

} // namespace Orbek
