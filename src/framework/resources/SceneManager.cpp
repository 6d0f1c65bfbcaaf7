#include "framework/resources/SceneManager.h"

#include "engine/scene/ObjectTemplate.h"
#include "framework/FrameworkException.h"
#include "framework/events/EventPool.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

void SceneManager::LoadScene(const std::string& assetName, const void* userData) {
    resources.LoadAsset<ObjectTemplate>(
        assetName,
        [=, this](const std::shared_ptr<ObjectTemplate>& scene) {
            if (loaded.Contains(assetName)) {
                throw FrameworkException("Scene '{0}' is loaded already.", assetName);
            }
            loaded.Add(assetName, scene->Instantiate());
            events.Fire<LoadSceneUpdateEventArgs>(this, assetName, 1.0f, userData);
            events.Fire<LoadSceneSuccessEventArgs>(this, assetName, userData);
        },
        [=, this](const std::string& error) {
            events.Fire<LoadSceneFailureEventArgs>(this, assetName, error, userData);
        });
}

void SceneManager::UnloadAllScenes() {
    for (const auto& [assetName, root] : std::exchange(loaded, {})) {
        if (root) {
            root->Destroy();
        }
    }
}

} // namespace Orbek
