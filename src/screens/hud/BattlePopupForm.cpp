#include "screens/hud/BattlePopupForm.h"

#include "core/events/BattleEvents.h"
#include "engine/scene/Time.h"

namespace Orbek {

void BattlePopupForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    Time::SetScale(0);
    Subscribe(&BattlePopupForm::OnBattleStateChanged);
}

void BattlePopupForm::OnClose(bool isShutdown) {
    UGuiFormEx::OnClose(isShutdown);
    Time::SetScale(1);
}

void BattlePopupForm::OnBattleStateChanged(const BattleStateChangedEventArgs& event) {
    if (event.StateAfterChange != BattleState::Battling)
        Close();
}

} // namespace Orbek
