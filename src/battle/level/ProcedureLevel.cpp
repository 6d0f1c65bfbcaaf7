/*
 * Owns the battle controller while the game scene is active and drives it from update and events.
 * OnEnter finds the scene's components, creates the controller and subscribes the handlers, which
 * mostly forward their arguments to it. A scene change is only noted when its event comes and is
 * carried out by the next OnUpdate. OnLeave claims and saves first, then unsubscribes and destroys
 * the controller.
 */
#include "battle/level/ProcedureLevel.h"

#include "battle/level/CameraControl.h"
#include "battle/level/LevelControl.h"
#include "battle/level/LevelManager.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/startup/ProcedureLoadingScene.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "data/profile/Player.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {
namespace {

constexpr Vec2 EnemyTroopStart{0, 2};

// A missing node and a missing component both give null, so callers need a single check.
template <class T>
T* FindInScene(std::string_view nodeName) {
    const Node* node = Scene::Find(nodeName);
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LevelControl, and unique_ptr needs the complete type to delete it.
ProcedureLevel::ProcedureLevel() = default;

ProcedureLevel::~ProcedureLevel() = default;

void ProcedureLevel::OnEnter(ProcedureOwner& owner) {
    procedureOwner = &owner;
    // Cleared on each entry, or a flag left from the last scene change would send the procedure
    // away on its first update.
    changeScene = false;

    auto* levelManager = FindInScene<LevelManager>("LevelManager");
    if (!levelManager) {
        Log::Error("Can not find LevelPathManager instance in scene");
        return;
    }
    auto* cameraControl = FindInScene<CameraControl>("GameCamera");
    if (!cameraControl) {
        Log::Error("Can not find CameraControl instance in scene");
        return;
    }
    levelControl = std::make_unique<LevelControl>(*levelManager, *cameraControl);

    // Subscribing waits until the controller exists, which lets the handlers use levelControl
    // unchecked; if a component was missing, none of them is registered. It also precedes the
    // controller's OnEnter, so events fired in there are already heard.
    events.Subscribe(this, &ProcedureLevel::OnChangeScene);
    events.Subscribe(this, &ProcedureLevel::OnChangeBattleState);
    events.Subscribe(this, &ProcedureLevel::OnSendTroop);
    events.Subscribe(this, &ProcedureLevel::OnBattlingEffectChange);
    events.Subscribe(this, &ProcedureLevel::OnLoadLevel);
    events.Subscribe(this, &ProcedureLevel::OnSpeedUp);
    events.Subscribe(this, &ProcedureLevel::OnPauseSettleLevel);
    events.Subscribe(this, &ProcedureLevel::OnMainFormOpenSuccess);
    events.Subscribe(this, &ProcedureLevel::OnLoadBossLevel);

    levelControl->OnEnter();
}

void ProcedureLevel::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    if (changeScene)
        owner.ChangeState<ProcedureLoadingScene>();
    // Checked after the state change, since leaving resets the controller. It is also null when
    // OnEnter gave up early.
    if (levelControl)
        levelControl->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureLevel::OnLeave(ProcedureOwner&, bool) {
    // Must come first, while the controller still holds the run and its settlement.
    SaveBeforeLeaving();
    // Handlers go before the controller does, as they would otherwise call through a null pointer.
    events.UnSubscribeAll();
    if (!levelControl)
        return;
    levelControl->Quick();
    SoundExtension::StopMusic();
    levelControl.reset();
}

void ProcedureLevel::SaveBeforeLeaving() {
    if (levelControl)
        levelControl->ClaimBeforeLeaving();
    // Saved after the claim, so that the payout is in what is written. The profile is saved even
    // without a controller.
    Player().SaveData();
}

// Also null while this procedure runs, if OnEnter found no LevelManager or CameraControl.
LevelControl* ProcedureLevel::CurrentLevelControl() {
    const auto* procedure = dynamic_cast<ProcedureLevel*>(GameEntry::Procedure().CurrentProcedure());
    return procedure ? procedure->levelControl.get() : nullptr;
}

void ProcedureLevel::OnChangeScene(const ChangeSceneEventArgs& e) {
    changeScene = true;
    // The id is left in the owner's data for the procedure that follows. Switching later, in
    // OnUpdate, keeps the controller alive while events are being handled.
    procedureOwner->SetData(ProcedureKey::NextSceneId, e.SceneId);
}

void ProcedureLevel::OnChangeBattleState(const ChangeBattleStateEventArgs& e) {
    levelControl->ChangeBattleState(e.TargetState);
}

void ProcedureLevel::OnSendTroop(const SendTroopEventArgs& e) {
    // Sent as Brick, such an enemy does not enter the list that counts towards a dungeon's goal.
    if (e.IsEnemy)
        levelControl->CreateEnemyUnit(e.UnitId, EnemyTroopStart, EnemyType::Brick);
    else
        levelControl->CreateOurUnit(e.UnitId, false);
}

void ProcedureLevel::OnBattlingEffectChange(const BattleUnitUpgradeEventArgs& e) {
    levelControl->UpdateBattlingEffect(e.UnitId, e.AttrUpgradeType, e.UnitAttrValue);
}

void ProcedureLevel::OnLoadLevel(const LoadLevelEventArgs& e) {
    levelControl->LoadLevel(e);
}

void ProcedureLevel::OnSpeedUp(const LevelSpeedUpEventArgs& e) {
    levelControl->SpeedUp(e.SpeedUpMulti);
}

void ProcedureLevel::OnPauseSettleLevel(const PauseSettleLevelEventArgs&) {
    levelControl->PauseSettleLevel();
}

void ProcedureLevel::OnMainFormOpenSuccess(const OpenMainFormSuccessEventArgs&) {
    if (auto* progressForm = UIUpdateResourceForm::Find())
        progressForm->GetNode().Destroy();
    GameEntry::Resource().StartCameThrough();
}

void ProcedureLevel::OnLoadBossLevel(const LoadBossLevelEventArgs& e) {
    levelControl->SetBossLevelInfo(e.BossMainLineLevel, e.LevelType, e.Tier, e.LevelNum);
}

} // namespace Orbek
