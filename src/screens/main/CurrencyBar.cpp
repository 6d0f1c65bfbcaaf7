/*
 * Writes the main form's counters as events arrive from the profile, from a run or from a reward
 * that is being counted up. The coin and gem slots change their meaning, so icon and amount have
 * to be kept in step. The flag inRun decides who may write the gem slot: the profile while it is
 * clear, the run's tallies while it is set. BeginRun sets it and EndRun clears it, so the two have
 * to come in pairs. Fly counters take the place of a resting node for the length of a count-up.
 */
#include "screens/main/CurrencyBar.h"

#include "core/events/PlayerEvents.h"
#include "core/forms/UIBehavior.h"
#include "core/util/IntStringUtility.h"
#include "data/profile/UserData.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/rewards/CurrencyIcons.h"

namespace Orbek {
namespace {

using IntStringUtility::BigIntegerToString02;
using IntStringUtility::IntToString;

void ReportWrongItemType() {
    Log::Error("错误的物品类型");
}

} // namespace

void CurrencyBar::FlyCounter::SetShown(bool shown) const {
    resting->SetActive(!shown);
    display->SetActive(shown);
}

// Coins and red bottles share the resting node "coin", so hiding either of their fly counters
// brings that same node back.
CurrencyBar::CurrencyBar(const UIBehavior& widgets, const Data::UserData& profile)
    : profile(profile), coin{&widgets.Get<Image>("coin_icon"), &widgets.Get<Label>("coin_num")},
      gem{&widgets.Get<Image>("gem_icon"), &widgets.Get<Label>("gem_num")},
      tickets(widgets.Get<Label>("ad_ticket_num")),
      keys(widgets.Get<Label>("key_num")), flyingCoins{&widgets.Get<Node>("coin"), &widgets.Get<Node>("coin_anim"),
                                                       &widgets.Get<Label>("coin_anim_num")},
      flyingGems{&widgets.Get<Node>("gem"), &widgets.Get<Node>("gem_anim"), &widgets.Get<Label>("gem_num_anim")},
      flyingRedBottles{&widgets.Get<Node>("coin"), &widgets.Get<Node>("red_bottle_anim"),
                       &widgets.Get<Label>("red_bottle_anim_num")} {}

void CurrencyBar::Open() {
    // The event type is spelled out for these five because their handlers take no argument to
    // deduce it from.
    events.Subscribe<PlayerCoinChangeEventArgs>(this, &CurrencyBar::OnPlayerCoinChange);
    events.Subscribe<PlayerRedBottleChangeEventArgs>(this, &CurrencyBar::OnPlayerRedBottleChange);
    events.Subscribe<PlayerDiamondChangeEventArgs>(this, &CurrencyBar::OnPlayerDiamondChange);
    events.Subscribe<PlayerTicketSkipAdChangeEventArgs>(this, &CurrencyBar::OnPlayerAdTicketChange);
    events.Subscribe<PlayerDungeonKeyChangeEventArgs>(this, &CurrencyBar::OnPlayerDungeonKeyChange);
    events.Subscribe(this, &CurrencyBar::OnBattleCoinChange);
    events.Subscribe(this, &CurrencyBar::OnBattleRedBottleChange);
    events.Subscribe(this, &CurrencyBar::OnBattleFoodChange);
    events.Subscribe(this, &CurrencyBar::OnAwardIconChange);
    events.Subscribe(this, &CurrencyBar::OnShopItemUIChange);
    events.Subscribe(this, &CurrencyBar::OnCoinItemUIChange);
}

void CurrencyBar::ShowProfile() {
    ShowCoins();
    OnPlayerDiamondChange();
    OnPlayerAdTicketChange();
    OnPlayerDungeonKeyChange();
}

void CurrencyBar::ShowCoins() {
    coin.icon->SetSprite(CurrencyIcon(ItemType::COIN));
    coin.amount->SetText(BigIntegerToString02(profile.coinNum.bi()));
}

void CurrencyBar::ShowRedBottles() {
    coin.icon->SetSprite(CurrencyIcon(ItemType::REDBOTTLE));
    OnPlayerRedBottleChange();
}

// The second slot shows battle coins in a main-line level and red bottles in any other type. The
// starting food loses its fraction, so 12.9 is shown as 12.
void CurrencyBar::BeginRun(LevelType levelType, float startFood) {
    // Every level of a run comes through here, and what has been won so far must stay on show.
    if (!std::exchange(inRun, true))
        gem.amount->SetText("0");
    // A count-up still on show when the run begins would otherwise keep its resting node hidden.
    for (const FlyCounter* counter : {&flyingCoins, &flyingGems, &flyingRedBottles})
        counter->SetShown(false);
    coin.icon->SetSprite(CurrencyIcon(ItemType::Food));
    coin.amount->SetText(IntToString(static_cast<std::int64_t>(startFood)));
    gem.icon->SetSprite(CurrencyIcon(levelType == LevelType::MainLine ? ItemType::BATTLECOIN : ItemType::REDBOTTLE));
}

// Gem changes were skipped during the run, so the amount is read afresh from the profile. The icon
// of the first slot is left as it is until ShowCoins, ShowRedBottles or an award icon event
// replaces it.
void CurrencyBar::EndRun() {
    inRun = false;
    gem.icon->SetSprite(CurrencyIcon(ItemType::GEM));
    gem.amount->SetText(BigIntegerToString02(profile.gem));
}

void CurrencyBar::OnPlayerCoinChange() {
    coin.amount->SetText(IntStringUtility::BIorFToString3(profile.coinNum));
}

// Changes the number alone; the matching icon comes from ShowRedBottles.
void CurrencyBar::OnPlayerRedBottleChange() {
    coin.amount->SetText(BigIntegerToString02(profile.redBottleNum));
}

void CurrencyBar::OnPlayerDiamondChange() {
    // During a run this slot holds the winnings, which a gem amount would overwrite.
    if (!inRun)
        gem.amount->SetText(IntToString(profile.gem));
}

void CurrencyBar::OnPlayerAdTicketChange() {
    tickets.SetText(IntToString(profile.ticketSkipAd));
}

void CurrencyBar::OnPlayerDungeonKeyChange() {
    keys.SetText(IntToString(profile.dungeonKey));
}

// The tallies of a run's last kill can arrive after the news of its end.
void CurrencyBar::OnBattleCoinChange(const BattleCoinChangeEventArgs& event) {
    // The event carries the sum so far, so the text is replaced and nothing is added up here.
    if (inRun)
        gem.amount->SetText(BigIntegerToString02(event.CurrentCoinNumSum.bi()));
}

void CurrencyBar::OnBattleRedBottleChange(const BattleRedBottleChangeEventArgs& event) {
    if (inRun)
        gem.amount->SetText(BigIntegerToString02(event.CurrentRedBottleNumSum));
}

void CurrencyBar::OnBattleFoodChange(const BattleFoodChangeEventArgs& event) {
    if (inRun)
        coin.amount->SetText(BigIntegerToString02(event.CurrentFoodNumSum.bi()));
}

void CurrencyBar::OnAwardIconChange(const MainFormAwardIconChangeEventArgs& event) {
    if (event.MainFormPageType == MainFormToggleType::Battle) {
        // ShowCoins sets the plain coin icon, so the event's own icon has to follow it. The
        // dungeon branch keeps the same order.
        ShowCoins();
        coin.icon->SetSprite(CurrencyIcon(event.CrownIconName));
    } else if (event.MainFormPageType == MainFormToggleType::Dungeon) {
        ShowRedBottles();
        coin.icon->SetSprite(CurrencyIcon(event.PotionIconName));
        gem.icon->SetSprite(CurrencyIcon(ItemType::GEM));
    }
}

void CurrencyBar::OnShopItemUIChange(const ItemUIChangeEventArgs& event) {
    switch (event.itemType) {
    // These types are accepted but change no counter, and they must not reach the error in the
    // default case.
    case ItemType::COIN:
    case ItemType::Food:
    case ItemType::BattleGem:
        return;
    case ItemType::GEM:
        // The amount is read from the profile and not from the event, so the profile has to be up
        // to date before the event is handled.
        return OnPlayerDiamondChange();
    case ItemType::DUNGEONKEY:
        return OnPlayerDungeonKeyChange();
    case ItemType::ADTICKET:
        return OnPlayerAdTicketChange();
    default:
        return ReportWrongItemType();
    }
}

void CurrencyBar::OnCoinItemUIChange(const ItemUIChangeEventArgs2& event) {
    const FlyCounter* counter = FlyCounterOf(event.itemType);
    if (!counter)
        return ReportWrongItemType();
    // Only the two ends of a count-up matter here, and an event with neither flag changes nothing.
    // For a rise from 100 to 150, the fly counter appears with 100, is set to 150 by the last
    // event and then gives way to the resting node.
    if (event.IsFirst) {
        counter->amount->SetText(BigIntegerToString02(event.FromItemCount.bi()));
        counter->SetShown(true);
    } else if (event.IsLast) {
        const std::string total = BigIntegerToString02(event.ToItemCount.bi());
        counter->amount->SetText(total);
        // The resting label gets the total before it reappears, so the old amount does not show
        // for a moment. In a run that label belongs to the winnings and is left alone.
        if (event.itemType == ItemType::GEM && !inRun)
            gem.amount->SetText(total);
        counter->SetShown(false);
    }
}

// The result points at a member, so it is valid for as long as the bar is. Null means that the
// type has no fly counter.
const CurrencyBar::FlyCounter* CurrencyBar::FlyCounterOf(ItemType itemType) const {
    switch (itemType) {
    case ItemType::COIN:
        return &flyingCoins;
    case ItemType::GEM:
        return &flyingGems;
    case ItemType::REDBOTTLE:
        return &flyingRedBottles;
    default:
        return nullptr;
    }
}

} // namespace Orbek
