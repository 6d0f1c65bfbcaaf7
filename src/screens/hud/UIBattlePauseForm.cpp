/*
 * Closes on the end, close and resume buttons and on a change of battle state; the end button also
 * fires PauseSettleLevelEventArgs before it closes.
 */
#include "screens/hud/UIBattlePauseForm.h"

#include "core/events/BattleEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "engine/ui/Button.h"

namespace Orbek {

void UIBattlePauseForm::OnOpen(const std::any& userData) {
    BattlePopupForm::OnOpen(userData);
    Widgets().Get<Button>("end_battle_btn").clicked.Connect(WhileOpen(), [this] { OnEndBtnClick(); });
    for (const std::string_view name : {"close_btn", "resume_btn"})
        Widgets().Get<Button>(name).clicked.Connect(WhileOpen(), [this] { OnCloseBtnClick(); });
    Subscribe<BattleStateChangedEventArgs>(&UIBattlePauseForm::OnBattleStateChanged);
}

void UIBattlePauseForm::OnClose(bool isShutdown) {
    BattlePopupForm::OnClose(isShutdown);
    // The click sound belongs to a close during play, so a shutdown stays silent.
    if (!isShutdown)
        SoundExtension::PlaySound(EnumSound::button);
}

void UIBattlePauseForm::OnEndBtnClick() {
    GameEntry::Event().Fire<PauseSettleLevelEventArgs>(this);
    Close();
}

} // namespace Orbek
