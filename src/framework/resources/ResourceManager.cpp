#include "framework/resources/ResourceManager.h"

#include "engine/platform/Log.h"
#include "framework/FrameworkException.h"
#include "framework/updates/ResourceUpdater.h"

namespace Orbek {

ResourceManager::ResourceManager(ResourceMode resourceMode, EventPool& events, DownloadManager& downloads)
    : mode(resourceMode) {
    if (mode == ResourceMode::Updatable) {
        updater = std::make_unique<ResourceUpdater>(*this, events, downloads);
    }
}

ResourceManager::~ResourceManager() = default;

ResourceUpdater& ResourceManager::Updater() {
    if (!updater) {
        throw FrameworkException("Resources are updated only in the updatable resource mode.");
    }
    return *updater;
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
    Request(check, LogFailureOf("Assets"));
}

void ResourceManager::Request(std::function<void()> load, FailureCallback onFailure, int priority) {
    const auto place = std::ranges::upper_bound(pending, priority, std::greater(), &PendingLoad::priority);
    pending.insert(place, {std::move(load), std::move(onFailure), priority});
}

void ResourceManager::Update() {
    finishing.swap(pending);
    for (const PendingLoad& request : finishing) {
        try {
            request.load();
        } catch (const std::exception& error) {
            ++failureCount;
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
