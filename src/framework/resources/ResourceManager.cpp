/*
 * Collects load requests and runs them in batches, one batch per update, turning an exception into
 * a call of that request's failure callback. Within a batch the assets are read by priority first,
 * then the loads run in the order of their requests, so priority does not change which load
 * completes first. The calls about the start-up go on to an updater that exists only in the
 * updatable mode, and do nothing without it.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/FrameworkException.h"
#include "framework/updates/ResourceUpdater.h"

#include <algorithm>

namespace Orbek {

AssetReading AssetReading::OfTemplate(std::string assetName, int priority) {
    return {priority, [assetName = std::move(assetName)] { Assets::Require<ObjectTemplate>(assetName); }};
}

ResourceManager::ResourceManager(ResourceMode resourceMode, EventPool& events, DownloadManager& downloads)
    : mode(resourceMode) {
    if (mode == ResourceMode::Updatable) {
        updater = std::make_unique<ResourceUpdater>(*this, events, downloads);
    }
}

// Defined here because deleting the updater needs the complete `ResourceUpdater`, which this file
// includes.
ResourceManager::~ResourceManager() = default;

ResourceUpdater& ResourceManager::Updater() {
    if (!updater) {
        throw FrameworkException("Resources are updated only in the updatable resource mode.");
    }
    return *updater;
}

void ResourceManager::StartCameThrough() {
    if (updater) {
        updater->StartCameThrough();
    }
}

void ResourceManager::StartWaitsForThePlayer(bool waits) {
    if (updater) {
        updater->StartWaitsForThePlayer(waits);
    }
}

void ResourceManager::StartEndsCleanly() {
    if (updater) {
        updater->StartEndsCleanly();
    }
}

void ResourceManager::ReportUpdates() {
    if (updater) {
        updater->Report();
    }
}

void ResourceManager::InitResources(std::function<void()> onComplete) {
    const auto check = [onComplete = std::move(onComplete)] {
        if (!std::filesystem::is_directory(Assets::Get().Root() / "Assets")) {
            throw FrameworkException("there is no such folder in '{0}'", Assets::Get().Root().string());
        }
        onComplete();
    };
    // Queued like any load, so `onComplete` runs in a later update and not within this call. What
    // it throws is logged as a failure of "Assets", just as a missing folder is.
    Request(check, LogFailureOf("Assets"));
}

std::set<std::string> ResourceManager::DependenciesOf(const std::string& assetName) {
    return Assets::Require<ObjectTemplate>(assetName)->Dependencies();
}

void ResourceManager::Request(std::function<void()> load, FailureCallback onFailure, AssetReading reading) {
    pending.push_back({std::move(load), std::move(onFailure), std::move(reading)});
}

void ResourceManager::ReadByPriority() const {
    std::vector<const AssetReading*> readings;
    for (const PendingLoad& request : finishing) {
        if (request.reading.read) {
            readings.push_back(&request.reading);
        }
    }
    // Highest first, and equal priorities keep their order: requests of priority 0, 5, 5 are read
    // second, third, first.
    std::ranges::stable_sort(readings, std::greater(), &AssetReading::priority);
    for (const AssetReading* reading : readings) {
        try {
            reading->read();
        } catch (const std::exception&) {
            // Reported by the load, unless that has been called off.
        }
    }
}

void ResourceManager::Update() {
    // Leaves `pending` empty, so a request made by a load or a callback waits for the next update
    // and does not disturb the loop over `finishing`.
    finishing.swap(pending);
    ReadByPriority();
    for (const PendingLoad& request : finishing) {
        try {
            request.load();
        } catch (const std::exception& error) {
            ++failureCount;
            // The callback has a catch of its own, so that an exception from it does not keep the
            // remaining requests from running.
            try {
                request.onFailure(error.what());
            } catch (const std::exception& unhandled) {
                Log::Error("{0}", unhandled.what());
            }
        }
    }
    finishing.clear();
}

ResourceManager::FailureCallback ResourceManager::LogFailureOf(std::string assetName) {
    return [assetName = std::move(assetName)](const std::string& errorMessage) {
        Log::Error("Can not load asset '{0}': {1}.", assetName, errorMessage);
    };
}

} // namespace Orbek
