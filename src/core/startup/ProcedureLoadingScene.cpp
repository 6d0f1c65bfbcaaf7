/*
 * Clears away the loaded scenes and forms, loads the scene whose id waits in the owner's data, and
 * then changes to the procedure named in that scene's row. The loading events report back through
 * loadSceneCompleted, and OnUpdate makes the change because the handlers are not given the owner.
 */
#include "core/startup/ProcedureLoadingScene.h"

#include "core/assets/AssetPriority.h"
#include "core/startup/GameEntry.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "data/managers/DataScene.h"
#include "engine/platform/Log.h"
#include "framework/forms/UIManager.h"
#include "framework/resources/SceneManager.h"

namespace Orbek {
namespace {

// The loading screen may not be there; the failure then shows only in the log, which both callers
// write to first.
void ShowFailure() {
    if (UIUpdateResourceForm* loadingScreen = UIUpdateResourceForm::Find())
        loadingScreen->ShowFailure();
}

} // namespace

void ProcedureLoadingScene::OnEnter(ProcedureOwner& owner) {
    loadSceneCompleted = false;
    hasNoProcedure = false;
    // All four are subscribed before the load starts, so that none of its events is missed.
    events.Subscribe(this, &ProcedureLoadingScene::OnLoadSceneSuccess);
    events.Subscribe(this, &ProcedureLoadingScene::OnLoadSceneFailure);
    events.Subscribe(this, &ProcedureLoadingScene::OnLoadSceneUpdate);
    events.Subscribe(this, &ProcedureLoadingScene::OnLoadSceneDependencyAsset);

    GameEntry::Scene().UnloadAllScenes();
    GameEntry::UI().CloseAllLoadedUIForms();

    // Whoever changes to this procedure must have set the next scene's id in the owner's data
    // before.
    loadingSceneId = owner.GetData(ProcedureKey::NextSceneId);
    sceneData = GameEntry::Data().GetData<Data::DataScene>().GetSceneData(loadingSceneId);
    // Without a row no load starts and loadSceneCompleted stays false, so OnUpdate never gets to
    // dereference the null sceneData.
    if (!sceneData) {
        Log::Warning("Can not can scene data id :'{0}'.", loadingSceneId);
        ShowFailure();
        return;
    }
    GameEntry::Scene().LoadScene(sceneData->AssetPath, this, AssetPriority::Scene);
}

void ProcedureLoadingScene::OnUpdate(ProcedureOwner& owner, float, float) {
    if (!loadSceneCompleted || hasNoProcedure)
        return;
    // States are looked up by their full name: a row that says "ProcedureX" finds
    // "Orbek.ProcedureX". A name that matches no state gives null and falls through to the failure
    // below.
    if (ProcedureBase* next = owner.FindState(fmt::format("Orbek.{0}", sceneData->Procedure))) {
        owner.ChangeState(*next);
        return;
    }
    // The table can not change any more, so once is enough: at every update the line would flood the log and the
    // remote log.
    hasNoProcedure = true;
    Log::Warning("Can not change state,scene procedure '{0}' error, from scene '{1}.{2}'.", sceneData->Procedure,
                 sceneData->Id, sceneData->AssetPath);
    ShowFailure();
}

void ProcedureLoadingScene::OnLeave(ProcedureOwner&, bool) {
    loadingSceneId = NoScene;
    events.UnSubscribeAll();
}

void ProcedureLoadingScene::OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& e) {
    // Other loads raise the same event; only the one started with this procedure as user data
    // counts.
    if (e.UserData == this) {
        loadSceneCompleted = true;
        Log::Info("Load scene '{0}' OK.", e.SceneAssetName);
    }
}

void ProcedureLoadingScene::OnLoadSceneFailure(const LoadSceneFailureEventArgs& e) {
    if (e.UserData == this)
        Log::Error("Load scene '{0}' failure, error message '{1}'.", e.SceneAssetName, e.ErrorMessage);
}

void ProcedureLoadingScene::OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& e) {
    // Progress is a fraction, so 0.256 is logged as 25.60%.
    if (e.UserData == this)
        Log::Info("Load scene '{0}' update, progress '{1:.2f}%'.", e.SceneAssetName, e.Progress * 100.0f);
}

void ProcedureLoadingScene::OnLoadSceneDependencyAsset(const LoadSceneDependencyAssetEventArgs& e) {
    if (e.UserData == this) {
        Log::Info("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", e.SceneAssetName, e.DependencyAssetName,
                  e.LoadedCount, e.TotalCount);
    }
}

} // namespace Orbek
