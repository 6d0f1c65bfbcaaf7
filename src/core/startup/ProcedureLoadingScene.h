#pragma once

#include "core/events/EventSubscriber.h"
#include "framework/fsm/ProcedureManager.h"

namespace Orbek {

struct LoadSceneDependencyAssetEventArgs;
struct LoadSceneFailureEventArgs;
struct LoadSceneSuccessEventArgs;
struct LoadSceneUpdateEventArgs;

namespace Data {
struct SceneData;
}

/// Replaces the loaded scene by the one that `ProcedureKey::NextSceneId` names, then enters that scene's procedure.
class ProcedureLoadingScene final : public ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& e);
    void OnLoadSceneFailure(const LoadSceneFailureEventArgs& e);
    void OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& e);
    void OnLoadSceneDependencyAsset(const LoadSceneDependencyAssetEventArgs& e);

    static constexpr int NoScene = -1;

    int loadingSceneId = NoScene;
    bool loadSceneCompleted = false;
    /// The scene has loaded, and the procedure that its row names does not exist.
    bool hasNoProcedure = false;
    const Data::SceneData* sceneData = nullptr;
    EventSubscriber events;
};

} // namespace Orbek
