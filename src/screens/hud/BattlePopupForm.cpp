#include "screens/hud/BattlePopupForm.h"

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "engine/scene/Time.h"

namespace Orbek {

void BattlePopupForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    Time::SetScale(0);
}

void BattlePopupForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    // No event says so when a run is won to its last level: the state changes only after the settlement.
    if (const LevelControl* battle = ProcedureLevel::CurrentLevelControl(); !battle || !battle->IsRunning())
        Close();
}

void BattlePopupForm::OnClose(bool isShutdown) {
    UGuiFormEx::OnClose(isShutdown);
    Time::SetScale(1);
}

} // namespace Orbek
