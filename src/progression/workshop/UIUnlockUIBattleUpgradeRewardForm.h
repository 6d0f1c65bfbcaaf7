#pragma once

#include "core/forms/UGuiFormEx.h"

namespace Orbek {

/// The gift of coins for opening the workshop the first time. Claiming it is the only way out.
class UIUnlockUIBattleUpgradeRewardForm : public UGuiFormEx {
protected:
    void OnOpen(const std::any& userData) override;

private:
    void OnClaimBtnClick();
};

} // namespace Orbek
