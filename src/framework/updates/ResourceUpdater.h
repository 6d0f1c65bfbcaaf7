#pragma once

#include "engine/base/Signal.h"
#include "engine/platform/Clock.h"
#include "framework/updates/ResourceStore.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>

namespace Orbek {

class DownloadManager;
class EventPool;
class ResourceManager;
struct HttpResponse;

enum class CheckVersionListResult { Updated, NeedUpdate };

struct UpdateVersionListCallbacks {
    std::function<void(const std::string& downloadUri)> onSuccess;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> onFailure;
};

/// How much of a group of resources is on the device.
struct ResourceGroup {
    int TotalCount = 0;
    int ReadyCount = 0;
    std::int64_t TotalLength = 0;
    std::int64_t ReadyLength = 0;
    std::int64_t TotalZipLength = 0;

    bool Ready() const { return ReadyCount == TotalCount; }
};

/// The resource service's updatable mode: brings the version list, then groups of resources, up to date from a static
/// web server. A group takes effect as a whole, once all of it is there. No callback runs inside the call that asked.
class ResourceUpdater {
public:
    /// How often a failed download is tried again.
    static constexpr int TotalRetryCount = 3;
    /// The version list is small, so a server that takes longer than this to send it is given up.
    static constexpr int VersionListSeconds = 30;
    /// A resource download that stays below this speed for `SlowSeconds` is given up like one that stops.
    static constexpr int MinBytesPerSecond = 1024;
    static constexpr int SlowSeconds = 30;
    /// A group update that, over this long, finishes no file and receives less than `MinBytesPerSecond` on average is
    /// given up, tries left or not: otherwise a slow server would hold the start for every try of every file. It is
    /// timed on the engine's clock. An update that keeps finishing files, however small, or keeps receiving bytes is
    /// never cut short.
    static constexpr int GroupSlowSeconds = 60;

    /// Emitted when other files have taken effect, for those who loaded something before.
    Signal<> FilesReplaced;

    ResourceUpdater(const ResourceManager& resourceManager, EventPool& eventPool, DownloadManager& downloadManager);

    void SetUpdatePrefixUri(std::string uri) { updatePrefixUri = std::move(uri); }

    CheckVersionListResult CheckVersionList(int internalResourceVersion) const;
    void UpdateVersionList(const PackedFile& list, const UpdateVersionListCallbacks& callbacks);

    /// Finds out which resources of the version list, in the current variant, are on the device.
    void CheckResources(std::function<void()> onComplete);
    /// As of the last check and the downloads since. Nothing when no resource belongs to the group.
    std::optional<ResourceGroup> GetResourceGroup(std::string_view name) const;

    /// Downloads what the group lacks and reports on it with the events of ResourceUpdateEvents.h. One group at a time.
    void UpdateResources(std::string_view groupName, std::function<void(bool success)> onComplete);

    /// Runs the completion callbacks that are due.
    void Report();

    void StartCameThrough() { store.StartCameThrough(); }
    void StartWaitsForThePlayer(bool waits) { store.StartWaitsForThePlayer(waits); }
    void StartEndsCleanly() { store.StartEndsCleanly(); }

private:
    std::string AddressOf(const PackedFile& file) const;
    void Download(const ResourceInfo& resource, int retryCount);
    void OnDownloaded(const ResourceInfo& resource, int retryCount, const HttpResponse& response);
    void WatchSpeed();
    /// Ends every download of the group as failed, with no try to follow, and says so in one line.
    void GiveUp();
    void FinishUpdate();
    /// What can take effect now.
    VersionList ReadyResources() const;
    /// False, with an error in the log, when that fails.
    bool InstallReadyGroups();

    const ResourceManager& resources;
    EventPool& events;
    DownloadManager& downloads;
    ResourceStore store;
    std::string updatePrefixUri;

    VersionList wanted;
    std::set<std::string> readyNames;

    struct OpenDownload {
        ResourceInfo resource;
        int retryCount;
    };
    /// By resource name.
    std::map<std::string, OpenDownload, std::less<>> openDownloads;
    bool anyDownloadFailed = false;
    /// The compressed bytes that the group's downloads have received, every try counted.
    std::int64_t receivedBytes = 0;
    int finishedFiles = 0;
    struct Sample {
        TimeSpan at;
        std::int64_t receivedBytes;
        int finishedFiles;
    };
    /// One a second while the group is being updated, reaching back `GroupSlowSeconds`.
    std::deque<Sample> samples;
    std::function<void(bool)> onUpdateComplete;
    std::vector<std::function<void()>> reports;
};

} // namespace Orbek
