#pragma once

#include "core/events/BattleEvents.h"
#include "core/events/EventSubscriber.h"
#include "framework/fsm/ProcedureManager.h"

namespace Orbek {

class LevelControl;

/// Runs for as long as the game scene is loaded, and passes the screens' requests on to the battle controller.
class ProcedureLevel : public ProcedureBase {
public:
    ProcedureLevel();
    ~ProcedureLevel() override;

    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    /// The controller of the procedure that is running; null when that is another one.
    static LevelControl* CurrentLevelControl();

    /// Settles a run that is on or whose settlement is shown, as the settlement's home button would without an
    /// advert, and saves the profile. Leaving does it; so may a process that is about to end without leaving.
    void SaveBeforeLeaving();

private:
    void OnChangeScene(const ChangeSceneEventArgs& e);
    void OnChangeBattleState(const ChangeBattleStateEventArgs& e);
    void OnSendTroop(const SendTroopEventArgs& e);
    void OnBattlingEffectChange(const BattleUnitUpgradeEventArgs& e);
    void OnLoadLevel(const LoadLevelEventArgs& e);
    void OnSpeedUp(const LevelSpeedUpEventArgs& e);
    void OnPauseSettleLevel(const PauseSettleLevelEventArgs& e);
    void OnMainFormOpenSuccess(const OpenMainFormSuccessEventArgs& e);
    void OnLoadBossLevel(const LoadBossLevelEventArgs& e);

    ProcedureOwner* procedureOwner = nullptr;
    bool changeScene = false;
    std::unique_ptr<LevelControl> levelControl;
    EventSubscriber events;
};

} // namespace Orbek
