/*
 * Shows the result of a finished run and pays its reward. OnOpen settles on one RunSettlement,
 * reads the run's parameters and the payout from it, connects the buttons, fills the labels and
 * saves. Both buttons end in PayAndLeave, which claims the payout, starts the icon flights, fires
 * the Stop state and closes; the advert button doubles the payout first. The labels are written
 * while opening, so they keep showing the undoubled amount.
 */
#include "screens/rewards/UISettlementForm.h"

#include "battle/level/RunSettlement.h"
#include "core/events/BattleEvents.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/profile/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/common/Guide.h"
#include "screens/rewards/AdvertPrice.h"
#include "screens/rewards/CurrencyIcons.h"
#include "screens/rewards/FlyIn.h"
#include "services/adverts/AdvertReward.h"
#include "services/analytics/TDTracking.h"

#include <limits>

namespace Orbek {
namespace {

// Stops at the largest int instead of overflowing, which would be undefined for a signed value.
// With a 32-bit int, 1073741823 still doubles to 2147483646, while 1073741824 gives 2147483647.
int Doubled(int amount) {
    constexpr int Most = std::numeric_limits<int>::max();
    return amount > Most / 2 ? Most : amount * 2;
}

} // namespace

void UISettlementForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    dataPlayer = &Player();
}

void UISettlementForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    // The pointer form of any_cast yields null on another type instead of throwing, so each test
    // falls through to the next. An empty shared_ptr ends in the last branch too, which keeps the
    // settlement of an earlier opening or builds one from the stored parameters.
    if (const auto* shown = std::any_cast<std::shared_ptr<RunSettlement>>(&userData); shown && *shown)
        settlement = *shown;
    else if (const auto* param = std::any_cast<UISettlementParam>(&userData))
        settlement = std::make_shared<RunSettlement>(*param);
    else if (!settlement)
        settlement = std::make_shared<RunSettlement>(settlementParam);
    // Refreshed from the settlement whichever way it came, because IsMainLine, IsBoss and the
    // labels below read this copy.
    settlementParam = settlement->Run();
    payout = settlement->Payout();

    // Before the run is counted, which marks the step done without taking the finger away.
    Guide::Complete(this, GuideStep::SummonUnit);
    const UIBehavior& widgets = Widgets();
    ShowAdvertPrice(widgets);
    ConnectClick(widgets.Get<Button>("home_btn"), WhileOpen(), [this] { OnCloseBtnClick(); });
    ConnectClick(widgets.Get<Button>("ad_btn"), WhileOpen(), [this] { OnAdBtnClick(); });

    ShowProgress();
    widgets.Get<Image>("award_icon").SetSprite(CurrencyIcon(IsMainLine() ? ItemType::COIN : ItemType::REDBOTTLE));
    widgets.Get<Node>("coin_info").SetActive(IsMainLine());
    widgets.Get<Node>("reward_info").SetActive(!IsMainLine());
    if (IsMainLine())
        ShowCoins();
    else
        ShowEventRewards();
    // The run is counted now, and the player may never come back to claim.
    dataPlayer->SaveData();
}

void UISettlementForm::ShowProgress() {
    SetLocalText(Widgets().Get<Label>("tier_text"),
                 IsMainLine() ? TextId::UISettlementForm_battle_popup_bg_tier_text
                              : TextId::UIMainForm_double_titles_event_tier_text,
                 settlementParam.CurrentEpisode);
    SetLocalText(Widgets().Get<Label>("level_text"), TextId::UISettlementForm_battle_popup_bg_level_text,
                 settlementParam.CurrentEpisodeLevel);
    // Count is called for its effect as well as its number: this is where the run is counted.
    // Without this label the run would not be, and the guide step in OnOpen has to be completed
    // before it.
    SetLocalText(Widgets().Get<Label>("hightest_level_text"),
                 TextId::UISettlementForm_battle_popup_bg_hightest_level_text, settlement->Count(*dataPlayer));
}

void UISettlementForm::ShowCoins() {
    const std::string coins = "+" + IntStringUtility::BigIntegerToString02(payout);
    Widgets().Get<Label>("coin_num").SetText(coins);
    TDTracking::Instance().MainLineEndRewardEvent(coins);
}

void UISettlementForm::ShowEventRewards() {
    // A payout of 30 reads "x30" after a boss and "+30" after a dungeon; the analytics get the
    // same text as the labels.
    const std::string sign = IsBoss() ? "x" : "+";
    const std::string gems = sign + std::to_string(settlementParam.RewardGemNum);
    const std::string redBottles = sign + std::to_string(payout);
    Widgets().Get<Label>("gem_num").SetText(gems);
    Widgets().Get<Label>("red_bottle_num").SetText(redBottles);
    if (IsBoss())
        TDTracking::Instance().BossEndRewardEvent(redBottles, gems);
    else
        TDTracking::Instance().DungeonEndRewardEvent(redBottles, gems);
}

// The doubling sits in grant and the claim in afterGrant, so PayAndLeave sees the new payout: 50
// becomes 100 and 100 is claimed. Both use this form, which is why the offer is tied to WhileOpen.
void UISettlementForm::OnAdBtnClick() {
    OfferAdvertReward({.shopRow = IsMainLine() ? EnumShop::DoubleCoin : EnumShop::DoubleRedBottle,
                       .offeredWhile = WhileOpen(),
                       .grant = [this] { payout = Doubled(payout); },
                       .afterGrant = [this] { PayAndLeave(); }});
}

void UISettlementForm::PayAndLeave() {
    settlement->Claim(*dataPlayer, payout);
    if (IsMainLine()) {
        PlayFlyCoinAnim(payout, FlyInIconCount, ItemType::COIN);
    } else {
        PlayFlyCoinAnim(payout, FlyInIconCount, ItemType::REDBOTTLE);
        // Just the icons of the gems; Claim above is given the payout alone.
        PlayFlyCoinAnim(settlementParam.RewardGemNum, FlyInIconCount, ItemType::GEM);
    }
    GameEntry::Event().Fire<ChangeBattleStateEventArgs>(this, BattleState::Stop);
    Close();
}

} // namespace Orbek
