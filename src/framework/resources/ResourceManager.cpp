#include "framework/resources/ResourceManager.h"

#include "engine/platform/Log.h"
#include "framework/FrameworkException.h"

namespace Orbek {

void ResourceManager::InitResources(std::function<void()> onComplete) {
    const auto check = [onComplete = std::move(onComplete)] {
        if (!std::filesystem::is_directory(Assets::Get().Root() / "Assets")) {
            throw FrameworkException("there is no such folder in '{0}'", Assets::Get().Root().string());
        }
        onComplete();
    };
    Request(check, LogFailureOf("Assets"));
}

void ResourceManager::Request(std::function<void()> load, FailureCallback onFailure) {
    pending.push_back({std::move(load), std::move(onFailure)});
}

void ResourceManager::Update() {
    finishing.swap(pending);
    for (const PendingLoad& request : finishing) {
        try {
            request.load();
        } catch (const std::exception& error) {
            ++failureCount;
            request.onFailure(error.what());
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
