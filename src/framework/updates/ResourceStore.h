#pragma once

#include "framework/releases/VersionList.h"
#include "framework/updates/ReleaseGuard.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Orbek {

/// The downloaded resources in the data directory, and which of them stand in for shipped files.
///
/// A download replaces nothing: it lies beside the older files, named after its contents, and counts only once the list
/// of installed resources names it. That list is replaced in one step, so however an update ends, the next start finds
/// the whole of one release. Every list in the store leaves out the assets that always come with the game. A release
/// with which a start failed is set aside, and neither used nor installed again.
class ResourceStore {
public:
    /// Puts what an earlier run installed in front of the shipped files, unless any of it is missing or damaged, or a
    /// start with it failed.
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
    /// changes any; a release that was set aside changes nothing.
    bool Install(const VersionList& list);
    /// The start has reached the game's first screen, or stopped where it would stop on the shipped files as well.
    void StartCameThrough() { guard.CameThrough(); }
    void StartWaitsForThePlayer(bool waits) { guard.WaitsForThePlayer(waits); }
    void StartEndsCleanly() { guard.EndsCleanly(); }

private:
    using Overlay = std::map<std::string, std::filesystem::path, std::less<>>;

    /// Logs that it is.
    bool IsSetAside(const VersionList& list) const;
    /// Before `files` take effect: a start that fails from here on counts against the list, unless it is all shipped.
    void Guard(const VersionList& list, const Overlay& files);
    static bool IsShipped(const ResourceInfo& resource);
    bool IsDownloaded(const PackedFile& file) const;
    /// Nothing when the store lacks one of the resources.
    std::optional<Overlay> OverlayFor(const VersionList& list) const;
    /// Only at the start: later on, assets loaded before an update may still read their old files.
    void RemoveUnlistedFiles() const;

    ReleaseGuard guard;
    std::filesystem::path filesFolder;
    std::filesystem::path latestFile;
    std::filesystem::path installedFile;
    std::optional<VersionList> latest;
    VersionList installed;
    Overlay overlay;
};

} // namespace Orbek
