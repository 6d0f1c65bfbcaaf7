#pragma once

#include "engine/platform/Assets.h"
#include "framework/resources/DataFiles.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Orbek {

class DownloadManager;
class EventPool;
class ResourceUpdater;

enum class ResourceMode {
    /// The assets shipped with the game.
    Package = 1,
    /// The shipped assets, brought up to date from a server at start-up.
    Updatable,
    /// The asset tree as it lies, without any start-up checks.
    Editor,
};

/// The part of a load that only fetches from the disk, and so can be done out of turn.
struct AssetReading {
    /// Of the loads that finish in one update, those of a higher priority are read first.
    int priority = 0;
    /// May be empty. What it throws is dropped: the load meets the same fault in its turn.
    std::function<void()> read{};

    static AssetReading OfTemplate(std::string assetName, int priority);
};

/// Loads assets for the other modules. Every load finishes at the start of a later update, in the order of request and
/// never inside the call that asked.
class ResourceManager {
public:
    using FailureCallback = std::function<void(const std::string& errorMessage)>;

    ResourceManager(ResourceMode resourceMode, EventPool& events, DownloadManager& downloads);
    ~ResourceManager();

    ResourceMode Mode() const { return mode; }

    /// Which language's assets are wanted, such as "en-us".
    const std::string& CurrentVariant() const { return variant; }
    void SetCurrentVariant(std::string name) { variant = std::move(name); }

    /// Makes sure that the shipped assets are there.
    void InitResources(std::function<void()> onComplete);

    /// Throws outside the updatable mode.
    ResourceUpdater& Updater();
    /// The start has reached the game's first screen, or stopped where it would stop on the shipped files as well: a
    /// clean exit from now on does not count against the release in effect.
    void StartCameThrough();
    /// The start waits for the player, as it would on the shipped files: a clean exit meanwhile does not count against
    /// the release in effect.
    void StartWaitsForThePlayer(bool waits);
    /// The start ends as at a clean exit, for a process that is about to end without one.
    void StartEndsCleanly();

    /// Without `onFailure`, a failure is logged as an error.
    template <class T>
    void LoadAsset(const std::string& assetName, std::function<void(std::shared_ptr<T>)> onSuccess,
                   FailureCallback onFailure = {}) {
        Request([assetName, onSuccess = std::move(onSuccess)] { onSuccess(Assets::Require<T>(assetName)); },
                onFailure ? std::move(onFailure) : LogFailureOf(assetName));
    }

    /// The other assets that a baked one names, such as the atlases and skeletons of a template.
    static std::set<std::string> DependenciesOf(const std::string& assetName);

    void UnloadAsset(const std::string& assetName) { Assets::Release(assetName); }

    /// Queues any kind of load; it fails by throwing.
    void Request(std::function<void()> load, FailureCallback onFailure, AssetReading reading = {});

    /// Logs the failure as an error.
    static FailureCallback LogFailureOf(std::string assetName);

    /// The tables and the configuration.
    DataFiles& Data() { return dataFiles; }

    /// How many loads have failed since the start.
    int FailureCount() const { return failureCount; }

    void Update();
    /// After the events have been delivered, so that the end of an update is heard after its last download.
    void ReportUpdates();

private:
    struct PendingLoad {
        std::function<void()> load;
        FailureCallback onFailure;
        AssetReading reading;
    };

    void ReadByPriority() const;

    ResourceMode mode;
    std::string variant;
    std::unique_ptr<ResourceUpdater> updater;
    std::vector<PendingLoad> pending;
    std::vector<PendingLoad> finishing;
    int failureCount = 0;
    DataFiles dataFiles;
};

} // namespace Orbek
