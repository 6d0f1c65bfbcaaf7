/*
 * Shows how many gems the gift holds and pays them out on a click. The amount comes from the
 * Card_Unlock row of the Function table, both for the label and for the payment, so the two agree.
 */
#include "progression/cards/UIUnlockCardSkillRewardForm.h"

#include "core/events/ScreenEvents.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataFunction.h"
#include "data/profile/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/rewards/FlyIn.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

/// What the fly-in counts; the Function table gives the same.
constexpr int FlyInGems = 40;

// The row is dereferenced unchecked, so the table must hold a Card_Unlock entry.
int RewardGems() {
    return GameEntry::Data().GetData<Data::DataFunction>().GetFunctionData(EnumFunction::Card_Unlock)->RewardValue;
}

} // namespace

void UIUnlockCardSkillRewardForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    Widgets().Get<Label>("reward_num").SetText(fmt::format("+{0}", RewardGems()));
    ConnectClick(Widgets().Get<Button>("claim_btn"), WhileOpen(), [this] { OnClaimBtnClick(); });
}

void UIUnlockCardSkillRewardForm::OnClaimBtnClick() {
    Data::DataPlayer& player = Player();
    // The gems and the claimed flag are both set before SaveData, so one save holds them together.
    // The event, the animation and Close follow once the claim is recorded.
    player.AddGem(RewardGems(), "UnlockCardSkillFunctionReward", false);
    player.userData.unlockRewardInfo[EnumFunction::Card_Unlock] = true;
    player.SaveData();
    GameEntry::Event().Fire<UIUnlockCardSkillRewardFormCloseEventArgs>(this);
    PlayFlyCoinAnim(FlyInGems, FlyInIconCount, ItemType::GEM, CounterEvents::Live);
    Close();
}

} // namespace Orbek
