/*
 * Carries an update from the version list to the installed files. `UpdateVersionList` stores a new
 * list, `CheckResources` turns it into `wanted` and `readyNames`, and `UpdateResources` downloads
 * what a group still lacks; each works on what the one before left behind. A finished download
 * adds to `readyNames`, and when `openDownloads` runs empty, `FinishUpdate` installs the complete
 * groups. The outcomes of checks and group updates wait in `reports` until `Report` runs them; it
 * has to be called regularly, since it also watches the speed.
 */
#include "framework/updates/ResourceUpdater.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "framework/FrameworkException.h"
#include "framework/events/EventPool.h"
#include "framework/resources/DownloadManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/updates/ResourceUpdateEvents.h"

#include <ranges>

namespace Orbek {
namespace {

/// How many of the files given up a log line names.
constexpr std::size_t NamedGivenUpFiles = 3;

bool BelongsTo(const ResourceInfo& resource, std::string_view groupName) {
    return std::ranges::count(resource.groups, groupName) > 0;
}

std::size_t DownloadLimit(const PackedFile& file) {
    // Clamped while still signed: a length of -1 gives a limit of 0, where a bare cast would give
    // a huge one.
    return static_cast<std::size_t>(std::clamp(file.zipLength, 0, PackedFile::MaxLength));
}

/// Throws when the download failed or is not the announced file.
std::string PlainBytesOf(const PackedFile& file, const HttpResponse& response) {
    if (!response.Succeeded()) {
        throw FrameworkException("{0}", response.error);
    }
    return file.Unpack(response.body);
}

} // namespace

ResourceUpdater::ResourceUpdater(const ResourceManager& resourceManager, EventPool& eventPool,
                                 DownloadManager& downloadManager)
    : resources(resourceManager), events(eventPool), downloads(downloadManager),
      store(DataDirectory::File("resources")) {}

std::string ResourceUpdater::AddressOf(const PackedFile& file) const {
    return updatePrefixUri + (updatePrefixUri.ends_with('/') ? "" : "/") + file.ZipName();
}

CheckVersionListResult ResourceUpdater::CheckVersionList(int internalResourceVersion) const {
    // Compared for equality, not order, so a server that goes back from version 12 to 11 brings an
    // update too.
    const bool isCurrent = store.Latest() && store.Latest()->version == internalResourceVersion;
    return isCurrent ? CheckVersionListResult::Updated : CheckVersionListResult::NeedUpdate;
}

void ResourceUpdater::UpdateVersionList(const PackedFile& list, const UpdateVersionListCallbacks& callbacks) {
    const std::string address = AddressOf(list);
    const HttpRequest request{.url = address, .totalSeconds = VersionListSeconds, .maxBytes = DownloadLimit(list)};
    downloads.AddDownload(
        request,
        [=, this](const HttpResponse& response) {
            try {
                store.SetLatest(VersionList::Parse(PlainBytesOf(list, response)));
            } catch (const std::exception& error) {
                return callbacks.onFailure(address, error.what());
            }
            // Outside the try block, so that an exception from `onSuccess` is not reported as a
            // failed download.
            callbacks.onSuccess(address);
        },
        this);
}

void ResourceUpdater::CheckResources(std::function<void()> onComplete) {
    wanted = store.Latest() ? store.Latest()->ForVariant(resources.CurrentVariant()) : VersionList{};
    readyNames.clear();
    for (const ResourceInfo& resource : wanted.resources) {
        if (store.Has(resource)) {
            readyNames.insert(resource.name);
        }
    }
    // A group can be complete without a download: after a return to an older release, or a run that ended just short
    // of installing it. Should that fail, the release that was in effect still is.
    InstallReadyGroups();
    reports.push_back(std::move(onComplete));
}

std::optional<ResourceGroup> ResourceUpdater::GetResourceGroup(std::string_view name) const {
    ResourceGroup group;
    for (const ResourceInfo& resource : wanted.resources) {
        if (!BelongsTo(resource, name)) {
            continue;
        }
        ++group.TotalCount;
        group.TotalLength += resource.file.length;
        group.TotalZipLength += resource.file.zipLength;
        if (readyNames.contains(resource.name)) {
            ++group.ReadyCount;
            group.ReadyLength += resource.file.length;
        }
    }
    return group.TotalCount > 0 ? std::optional(group) : std::nullopt;
}

void ResourceUpdater::UpdateResources(std::string_view groupName, std::function<void(bool)> onComplete) {
    if (!openDownloads.empty()) {
        throw FrameworkException("Another resource group is being updated.");
    }
    onUpdateComplete = std::move(onComplete);
    anyDownloadFailed = false;
    receivedBytes = 0;
    finishedFiles = 0;
    // The first sample marks the start, so `samples` is not empty when `WatchSpeed` reads its
    // ends, and no give-up can come before a full window has passed.
    samples = {{Clock::Uptime(), 0, 0}};
    for (const ResourceInfo& resource : wanted.resources) {
        if (BelongsTo(resource, groupName) && !readyNames.contains(resource.name)) {
            Download(resource, 0);
        }
    }
    if (openDownloads.empty()) {
        FinishUpdate();
    }
}

void ResourceUpdater::Download(const ResourceInfo& resource, int retryCount) {
    openDownloads.insert_or_assign(resource.name, OpenDownload{resource, retryCount});
    events.Fire<ResourceUpdateStartEventArgs>(this, resource.name, resource.file.zipLength);
    const auto onProgress = [this, name = resource.name, counted = std::size_t{0}](std::size_t received) mutable {
        // `received` is the total of this try, so only the growth is added: calls with 400 and
        // then 1000 add 400 and 600. A retry starts with its own `counted` of 0 and adds on top.
        receivedBytes += static_cast<std::int64_t>(received - std::exchange(counted, received));
        events.Fire<ResourceUpdateChangedEventArgs>(this, name, static_cast<int>(received));
    };
    HttpRequest request{.url = AddressOf(resource.file),
                        .timeoutSeconds = SlowSeconds,
                        .minBytesPerSecond = MinBytesPerSecond,
                        .maxBytes = DownloadLimit(resource.file),
                        .onProgress = onProgress};
    downloads.AddDownload(
        std::move(request), [=, this](const HttpResponse& response) { OnDownloaded(resource, retryCount, response); },
        this);
}

void ResourceUpdater::OnDownloaded(const ResourceInfo& resource, int retryCount, const HttpResponse& response) {
    try {
        // A file that can not be unpacked or written counts as a failed try, like a broken
        // transfer. The name becomes ready only once the file is stored.
        store.Add(resource.file, PlainBytesOf(resource.file, response));
        readyNames.insert(resource.name);
        ++finishedFiles;
        events.Fire<ResourceUpdateSuccessEventArgs>(this, resource.name, resource.file.zipLength);
    } catch (const std::exception& error) {
        // The first try has count 0, so with three retries the tries 0, 1 and 2 are followed by
        // another, and try 3, the fourth, is final.
        const bool final = retryCount >= TotalRetryCount;
        events.Fire<ResourceUpdateFailureEventArgs>(this, resource.name, AddressOf(resource.file), retryCount,
                                                    TotalRetryCount, error.what(), final);
        if (!final) {
            // The entry in `openDownloads` stays between tries, so the group can not finish while
            // a retry is due.
            return Download(resource, retryCount + 1);
        }
        anyDownloadFailed = true;
    }
    openDownloads.erase(resource.name);
    if (openDownloads.empty()) {
        FinishUpdate();
    }
}

void ResourceUpdater::WatchSpeed() {
    const TimeSpan now = Clock::Uptime();
    if (openDownloads.empty() || now - samples.back().at < std::chrono::seconds(1)) {
        return;
    }
    samples.push_back({now, receivedBytes, finishedFiles});
    constexpr auto window = std::chrono::seconds(GroupSlowSeconds);
    // Leaves in front the youngest sample that is at least a window old: at 61 seconds, with
    // samples at 0, 1 and 2, the one at 0 goes and the one at 1 stays.
    while (samples.size() > 1 && now - samples[1].at >= window) {
        samples.pop_front();
    }
    const Sample& windowStart = samples.front();
    // The limit is 1024 * 60 = 61440 bytes. One byte less with no file finished gives up; a single
    // file finished within the window is enough to go on.
    const bool tooLittle =
        finishedFiles == windowStart.finishedFiles &&
        receivedBytes - windowStart.receivedBytes < std::int64_t{MinBytesPerSecond} * GroupSlowSeconds;
    if (now - windowStart.at >= window && tooLittle) {
        GiveUp();
    }
}

void ResourceUpdater::GiveUp() {
    downloads.Cancel(this);
    // Emptied before the end is reported, so that the callback may start another group update.
    const auto givenUp = std::exchange(openDownloads, {});
    std::string names;
    for (const auto& [name, download] : givenUp | std::views::take(NamedGivenUpFiles)) {
        names += fmt::format("{0}'{1}'", names.empty() ? "" : ", ", Excerpt(name));
    }
    if (givenUp.size() > NamedGivenUpFiles) {
        names += fmt::format(" and {0} more", givenUp.size() - NamedGivenUpFiles);
    }
    Log::Error("The server is too slow: the update gives up {0} {1}, {2}.", givenUp.size(),
               givenUp.size() == 1 ? "file" : "files", names);
    anyDownloadFailed = true;
    FinishUpdate();
}

void ResourceUpdater::FinishUpdate() {
    // After a failed download nothing is installed, not even a group that did become complete. The
    // files fetched stay in the store, where the next `CheckResources` finds them.
    const bool success = !anyDownloadFailed && InstallReadyGroups();
    reports.emplace_back([success, onComplete = std::move(onUpdateComplete)] { onComplete(success); });
}

VersionList ResourceUpdater::ReadyResources() const {
    std::set<std::string_view> incomplete;
    for (const ResourceInfo& resource : wanted.resources) {
        if (!readyNames.contains(resource.name)) {
            incomplete.insert(resource.groups.begin(), resource.groups.end());
        }
    }
    const auto isIncomplete = [&](const std::string& group) { return incomplete.contains(group); };

    // A group that is still incomplete keeps what it has installed, even where a complete one shares a resource.
    VersionList ready{wanted.version, {}};
    std::set<std::string_view> names;
    for (const ResourceInfo& resource : store.Installed().resources) {
        if (std::ranges::any_of(resource.groups, isIncomplete)) {
            ready.resources.push_back(resource);
            names.insert(resource.name);
        }
    }
    // A resource that is not ready made all its groups incomplete above, so whatever passes here
    // is in the store.
    for (const ResourceInfo& resource : wanted.resources) {
        if (!names.contains(resource.name) && !std::ranges::all_of(resource.groups, isIncomplete)) {
            ready.resources.push_back(resource);
        }
    }
    return ready;
}

bool ResourceUpdater::InstallReadyGroups() {
    const VersionList ready = ReadyResources();
    try {
        // An empty list is not installed: what is in effect stays, and that counts as success.
        if (!ready.resources.empty() && store.Install(ready)) {
            FilesReplaced.Emit();
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error("Can not install resource version '{0}': {1}.", wanted.version, error.what());
        return false;
    }
}

void ResourceUpdater::Report() {
    // The queue is taken out first, since a callback may ask for another check or update and so
    // add to `reports`; what it adds waits for the next call.
    for (const auto& report : std::exchange(reports, {})) {
        report();
    }
    // After the reports, so that a give-up reports its failed downloads before the end of the update.
    WatchSpeed();
}

} // namespace Orbek
