/*
 * Drives one profile through the screen, run after run. PlayNextRun enters an event or the main
 * battle, leaves the fighting to Commander, collects the rewards and then spends them on the tabs.
 * The profile data is read only to fill in the report, not to choose what to do.
 */
#include "playtest/bots/PlayerBot.h"

#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"
#include "playtest/bots/Commander.h"
#include "playtest/bots/Spending.h"

namespace Orbek {
namespace {

constexpr double SittingSeconds = 30 * 60;
constexpr double DaySeconds = 24 * 3600;
/// For the icons of a reward to fly in.
constexpr double PayoutSeconds = 2;

const Data::UserData& Profile() {
    return GameEntry::Data().GetData<Data::DataPlayer>().userData;
}

} // namespace

// The hand is built from the member game, which must therefore stay declared before it. Either the
// terms or the main screen may come first, so the first wait accepts both.
PlayerBot::PlayerBot(Playtest& playtest, const Habits& itsHabits) : game(playtest), hand(game), habits(itsHabits) {
    const auto isAtHome = [] { return ResolvePath("battle_btn") != nullptr; };
    game.WaitUntil([&] { return isAtHome() || ResolvePath("UIAgreementForm"); });
    if (!isAtHome())
        hand.Use("UIAgreementForm/Accept");
    if (!game.WaitUntil(isAtHome))
        throw PlaytestError("the main screen does not open");
    hand.Glance();
}

double PlayerBot::SecondsPlayed() const {
    return game.SecondsPlayed();
}

RunReport PlayerBot::PlayNextRun() {
    // Checked only between runs: the first new day starts once 1800 s are played, the next at 3600
    // s.
    if (SecondsPlayed() >= (day + 1) * SittingSeconds)
        StartDay();
    // Copied before the run, as Profile() refers to live data. The gains are worked out after the
    // rewards are collected but before anything is spent, or purchases would lower them.
    const double coins = Profile().coinNum.f;
    const int gems = Profile().gem;
    const int redBottles = Profile().redBottleNum;
    if (!EnterEvent()) {
        hand.Use("battle_toggle");
        if (!hand.Press(ResolvePath("battle_btn")))
            throw PlaytestError("the battle button cannot be pressed");
    }

    RunReport run = Commander(game, hand, habits).Play();
    CollectRewards();
    run.endedAt = SecondsPlayed();
    run.coins = Profile().coinNum.f - coins;
    run.gems = Profile().gem - gems;
    run.redBottles = Profile().redBottleNum - redBottles;

    SpendRedBottles(hand);
    run.workshopLevels = SpendCoins(hand);
    ClaimFreeOffers(hand);
    SpendGems(hand);
    return run;
}

void PlayerBot::StartDay() {
    ++day;
    // The sitting has used half an hour of the day, so 86400 - 1800 = 84600 s remain to be
    // skipped.
    Playtest::MoveClock(DaySeconds - SittingSeconds);
    ClaimFreeOffers(hand);
}

bool PlayerBot::EnterEvent() {
    if (!hand.Try("dungeon_toggle"))
        return false;
    if (!hand.Try(ResolvePath("boss_unlock_mask") ? "dungeon_event_enter_btn" : "boss_event_enter_btn"))
        return false;
    // A ticket buys the day's keys without the advert.
    if (ResolvePath("ad_enter_battle_btn/ad_ticket_icon"))
        hand.Use("ad_enter_battle_btn");
    if (hand.Try("normal_enter_battle_btn"))
        return true;
    // Without an entry the form is closed again, so that PlayNextRun can go on to the battle tab.
    hand.Use("UIDungeonPrepareForm/close_btn");
    return false;
}

void PlayerBot::CollectRewards() {
    hand.Glance();
    if (!ResolvePath("UISettlementForm"))
        return;
    hand.Use("UISettlementForm/home_btn");
    game.Wait(PayoutSeconds);
}

} // namespace Orbek
