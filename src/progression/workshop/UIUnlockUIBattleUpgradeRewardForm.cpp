/*
 * Shows the size of a one-time gift of coins and pays it out on a click. The label and the payment
 * both take the amount from `Gift`, so they agree. The claim changes the profile, saves it, and
 * then plays the animation and closes the popup.
 */
#include "progression/workshop/UIUnlockUIBattleUpgradeRewardForm.h"

#include "core/startup/GameEntry.h"
#include "data/managers/DataFunction.h"
#include "data/profile/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/rewards/FlyIn.h"

namespace Orbek {
namespace {

/// What the fly-in counts, whatever the gift is.
constexpr int CountedCoins = 100;

int Gift() {
    return GameEntry::Data().GetData<Data::DataFunction>().GetFunctionData(EnumFunction::Upgrade_Unlock)->RewardValue;
}

} // namespace

void UIUnlockUIBattleUpgradeRewardForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    Widgets().Get<Label>("reward_num").SetText("+" + std::to_string(Gift()));
    ConnectClick(Widgets().Get<Button>("claim_btn"), WhileOpen(), [this] { OnClaimBtnClick(); });
}

void UIUnlockUIBattleUpgradeRewardForm::OnClaimBtnClick() {
    auto& dataPlayer = Player();
    dataPlayer.AddCoin(BIorF(Gift()), "UnlockBattleUpgradeFunctionReward");
    // `OfferFirstVisitReward` looks for this mark. Set before `SaveData`, so that the coins and
    // the mark are saved together.
    dataPlayer.userData.unlockRewardInfo[EnumFunction::Upgrade_Unlock] = true;
    dataPlayer.SaveData();
    PlayFlyCoinAnim(CountedCoins, FlyInIconCount, ItemType::COIN);
    Close();
}

} // namespace Orbek
