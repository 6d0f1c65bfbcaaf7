#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvent.h"

namespace Orbek {

class EventPool;
class ResourceManager;

struct LoadSceneUpdateEventArgs : GameEvent<LoadSceneUpdateEventArgs> {
    std::string SceneAssetName;
    /// From 0 to 1.
    float Progress;
    const void* UserData;
};

/// One for each asset that the scene names, such as an atlas or a skeleton.
struct LoadSceneDependencyAssetEventArgs : GameEvent<LoadSceneDependencyAssetEventArgs> {
    std::string SceneAssetName;
    std::string DependencyAssetName;
    int LoadedCount;
    int TotalCount;
    const void* UserData;
};

struct LoadSceneSuccessEventArgs : GameEvent<LoadSceneSuccessEventArgs> {
    std::string SceneAssetName;
    const void* UserData;
};

struct LoadSceneFailureEventArgs : GameEvent<LoadSceneFailureEventArgs> {
    std::string SceneAssetName;
    std::string ErrorMessage;
    const void* UserData;
};

/// Loads scenes beside the launcher scene, which stays for the whole run.
class SceneManager {
public:
    SceneManager(ResourceManager& resourceManager, EventPool& eventPool)
        : resources(resourceManager), events(eventPool) {}

    /// The events above report the outcome, with `userData`.
    void LoadScene(const std::string& assetName, const void* userData, int priority = 0);
    void UnloadAllScenes();

private:
    ResourceManager& resources;
    EventPool& events;
    OrderedMap<std::string, Handle<Node>> loaded;
};

} // namespace Orbek
