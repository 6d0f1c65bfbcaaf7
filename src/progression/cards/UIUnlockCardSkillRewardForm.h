#pragma once

#include "core/forms/UGuiFormEx.h"

namespace Orbek {

/// The gift of gems that the card page offers until it has been claimed.
class UIUnlockCardSkillRewardForm : public UGuiFormEx {
protected:
    void OnOpen(const std::any& userData) override;

private:
    void OnClaimBtnClick();
};

} // namespace Orbek
