/*
 * Scene loads are queued with the resource manager and run in a later update, where the template
 * is instantiated, its root is kept under the asset name and the outcome is fired as events. An
 * exception thrown while loading becomes the failure event.
 */
#include "framework/resources/SceneManager.h"

#include "engine/scene/ObjectTemplate.h"
#include "framework/FrameworkException.h"
#include "framework/events/EventPool.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

void SceneManager::LoadScene(const std::string& assetName, const void* userData, int priority) {
    resources.Request(
        [=, this] {
            // Checked when the load runs, not when it is requested, so two requests may be queued
            // for one scene: once the first has succeeded, the second fails.
            if (loaded.Contains(assetName)) {
                throw FrameworkException("Scene '{0}' is loaded already.", assetName);
            }
            loaded.Add(assetName, Assets::Require<ObjectTemplate>(assetName)->Instantiate());
            const std::set<std::string> dependencies = ResourceManager::DependenciesOf(assetName);
            for (int count = 0; const std::string& dependency : dependencies) {
                events.Fire<LoadSceneDependencyAssetEventArgs>(this, assetName, dependency, ++count,
                                                               static_cast<int>(dependencies.size()), userData);
            }
            events.Fire<LoadSceneUpdateEventArgs>(this, assetName, 1.0f, userData);
            events.Fire<LoadSceneSuccessEventArgs>(this, assetName, userData);
        },
        [=, this](const std::string& error) {
            events.Fire<LoadSceneFailureEventArgs>(this, assetName, error, userData);
        },
        AssetReading::OfTemplate(assetName, priority));
}

void SceneManager::UnloadAllScenes() {
    // The map is emptied before the first node is destroyed, and roots that are already gone are
    // skipped.
    for (const auto& [assetName, root] : std::exchange(loaded, {})) {
        if (root) {
            root->Destroy();
        }
    }
}

} // namespace Orbek
