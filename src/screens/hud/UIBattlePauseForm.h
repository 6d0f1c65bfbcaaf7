#pragma once

#include "screens/hud/BattlePopupForm.h"

namespace Orbek {

/// Freezes the battle until the player resumes it or gives the run up.
class UIBattlePauseForm final : public BattlePopupForm {
protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    void OnEndBtnClick();
    void OnCloseBtnClick() { Close(); }
    void OnBattleStateChanged() { Close(); }
};

} // namespace Orbek
