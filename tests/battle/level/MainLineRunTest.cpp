/*
 * Checks main-line runs from the first level to the payment: what a won level gives, how episodes
 * and records move, and how a run ends when it is won, lost, abandoned or interrupted. The tests
 * fire the events that the game's screens would send and mostly use WinField, LoseArmy and Abandon
 * to skip the fighting. Money is reported during the run and reaches the profile when the
 * settlement is left, so payments are read after LeaveSettlement. Several tests repeat one run in
 * a loop, where the second round also shows that the first left nothing behind.
 */
#include "data/balance/NumericalValueUtility.h"
#include "data/managers/DataUnit.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

namespace Orbek {
namespace {

class MainLineRunTest : public BattleTest {
protected:
    // Sets the run's total and gives the battle a tick to take it in. The amount decides how the
    // run ends: with 0 there is nothing to settle.
    void ReportCoins(float coins) {
        Fire<BattleCoinChangeEventArgs>(BIorF(coins));
        Ticks(1);
    }
};

TEST_F(MainLineRunTest, AWonLevelPaysAndLaysOutTheNextAroundTheSurvivors) {
    Start({.profile = R"({"currentHighestEpisode": 3, "workshopAttributeLevel": {"21": 2, "23": 5, "26": 5}})"});
    StartRun(LevelType::MainLine, 3, 12);
    const EffectDictionary workshop = Player().GetEffectsFromWorkshop();
    // The interest is a percentage on top of the cash: a cash value of 20 with an interest of 5
    // would give 21.
    const float food = workshop.At(EnumEffectType::CashPerLevel).value *
                       (1 + workshop.At(EnumEffectType::InterestPerLevel).value / 100);
    const float coins = 6 * workshop.At(EnumEffectType::CoinsPerLevel).value * 2.6f;
    // Keeps the comparisons below from passing on zeros.
    ASSERT_GT(food * coins, 0);
    EventRecorder<FoodDropEventArgs> foodDrops(GameEntry::Event());
    EventRecorder<CoinDropEventArgs> coinDrops(GameEntry::Event());
    // Each kill drops first and the level's own payment comes last. With 8 enemies the kills take
    // indexes 0 to 7 and the level has index 8.
    const auto kills = static_cast<std::size_t>(Enemies().Size());

    WinField();

    EXPECT_FLOAT_EQ(foodDrops.events.at(kills).FoodNum.f, food);
    EXPECT_FLOAT_EQ(coinDrops.events.at(kills).CoinNum.f, coins);
    EXPECT_EQ(Battle().levelInitData.Level(), 13);
    EXPECT_EQ(Profile().currentEpisodeLevel, 13);
    // Level 12 is the highest won, while 13 is the one being played.
    EXPECT_EQ(Profile().currentEpisodeHighestLevel, 12);
    EXPECT_EQ(Ours().Size(), 1);
    const float brickHealth = GameEntry::Data().GetData<Data::DataUnit>().GetEnemyData(1)->BaseHealth;
    const auto enemies = Enemies().Snapshot();
    // Searches by unit id, as the brick's place in the snapshot is not fixed.
    const auto brick = std::ranges::find(enemies, 1, [](const auto* unit) { return unit->UnitData().UnitId; });
    ASSERT_NE(brick, enemies.end());
    EXPECT_FLOAT_EQ((*brick)->MaxHealth().f, NumericalValueUtility::MainLineEnemyDifficulty(brickHealth, 3, 13));
}

TEST_F(MainLineRunTest, ThirtyWonLevelsOpenTheNextEpisodeAndPayScaledCoins) {
    Start({.profile = R"({"currentHighestEpisode": 2})"});
    StartRun(LevelType::MainLine, 2);
    // Wins levels 1 to 29; the thirtieth is left for after the coin report.
    for (int level = 1; level < 30; ++level)
        WinField();
    ASSERT_EQ(Battle().levelInitData.Level(), 30);
    ReportCoins(500);
    WinField();

    // A won episode pauses the battle without leaving the Battling state, and the records move
    // before the player claims anything.
    EXPECT_EQ(Battle().State(), BattleState::Battling);
    EXPECT_TRUE(Battle().IsPaused());
    EXPECT_EQ(Profile().currentHighestEpisode, 3);
    EXPECT_EQ(Profile().currentEpisodeHighestLevel, 1);
    EXPECT_EQ(Profile().currentEpisodeLevel, 1);
    LeaveSettlement();
    // 500 coins times 1.8 for a won second episode.
    EXPECT_EQ(Profile().coinNum.f, 900);
}

TEST_F(MainLineRunTest, ReplayingAnOlderEpisodeLeavesTheRecordsAlone) {
    Start({.profile = R"({"currentHighestEpisode": 3, "currentEpisodeHighestLevel": 4})"});
    // Two wins from level 29 finish episode 1, two episodes below the highest one.
    StartRun(LevelType::MainLine, 1, 29);
    WinField();
    WinField();
    LeaveSettlement();

    EXPECT_EQ(Profile().currentHighestEpisode, 3);
    EXPECT_EQ(Profile().currentEpisodeHighestLevel, 4);
}

TEST_F(MainLineRunTest, ALostOrAbandonedRunPaysItsCoinsUnscaled) {
    Start({.profile = R"({"currentHighestEpisode": 2})"});
    for (const bool abandon : {false, true}) {
        // Read in each round, since the first round's coins are still there in the second.
        const float before = Profile().coinNum.f;
        StartRun(LevelType::MainLine, 2);
        ReportCoins(40);
        abandon ? Abandon() : LoseArmy();

        EXPECT_EQ(Battle().State(), BattleState::Settlement);
        LeaveSettlement();
        // A win of this episode would multiply by 1.8 and pay 72.
        EXPECT_EQ(Profile().coinNum.f - before, 40);
    }
}

TEST_F(MainLineRunTest, WithNothingWonTheRunStopsAtOnceAndTheNextStartsAfresh) {
    Start();
    for (const bool abandon : {false, true}) {
        StartRun();
        const float attack = Ours().Snapshot().at(0)->Damage().f;
        // Ten times the power, bought for this run and due to vanish with it.
        Fire<BattleUnitUpgradeEventArgs>(1, AttrUpgradeType::Power, 10.0f);
        abandon ? Abandon() : LoseArmy();
        ExpectStoppedAndEmpty();
        EXPECT_FALSE(IsOpen(EnumUIForm::UISettlementForm));

        Player().UpgradeWorkshop(static_cast<int>(EnumWorkshop::Power));
        StartRun();
        // The workshop upgrade must show in the new run, so the damage is above the old one; the
        // tenfold purchase must not, so it stays below double.
        EXPECT_GT(Ours().Snapshot().at(0)->Damage().f, attack);
        EXPECT_LT(Ours().Snapshot().at(0)->Damage().f, attack * 2);
        Abandon();
    }
}

TEST_F(MainLineRunTest, TheLastTwoFightersFallingTogetherEndTheRunOnceWithItsCoins) {
    Start();
    for (const bool oursFirst : {true, false}) {
        const float before = Profile().coinNum.f;
        StartRun();
        ReportCoins(40);
        EventRecorder<BattleStateChangedEventArgs> changes(GameEntry::Event());
        // If ours fall first, the run is lost on level 1. If the enemies fall first, level 2 is
        // already laid out when ours follow.
        KillAll(oursFirst ? Ours() : Enemies());
        KillAll(oursFirst ? Enemies() : Ours());
        Wait(0.5);

        EXPECT_EQ(Battle().levelInitData.Level(), oursFirst ? 1 : 2);
        // Counts the changes to Settlement, because the final state alone would not show a second
        // one.
        EXPECT_EQ(
            std::ranges::count(changes.events, BattleState::Settlement, &BattleStateChangedEventArgs::StateAfterChange),
            1);
        EXPECT_EQ(Battle().State(), BattleState::Settlement);
        LeaveSettlement();
        EXPECT_EQ(Profile().coinNum.f - before, 40);
    }
}

TEST_F(MainLineRunTest, AUnitStillOnItsWayDoesNotOutliveTheRun) {
    Start();
    // Ended at once, and behind a settlement.
    for (const float coins : {0.0f, 40.0f}) {
        StartRun();
        ReportCoins(coins);
        const int enemies = Enemies().Size();
        // One troop is sent just before the end and two after it; none may be on the field later.
        Fire<SendTroopEventArgs>(1, false);
        Fire<PauseSettleLevelEventArgs>();
        Fire<SendTroopEventArgs>(1, false);
        Fire<SendTroopEventArgs>(3, true);
        Wait(0.2);
        EXPECT_EQ(Ours().Size(), 0);
        // With coins the enemies stay standing behind the settlement; without, the field is
        // cleared at once.
        EXPECT_EQ(Enemies().Size(), coins > 0 ? enemies : 0);
        if (coins > 0)
            LeaveSettlement();
        ExpectStoppedAndEmpty();
    }

    StartRun();
    LoseArmy();
    ExpectStoppedAndEmpty();
}

TEST_F(MainLineRunTest, CoinsSaturate) {
    Start({.profile = R"({"currentHighestEpisode": 5})"});
    StartRun(LevelType::MainLine, 5, 30);
    ReportCoins(1e12f);
    WinField();
    LeaveSettlement();
    // The amount is capped at the largest int, which as a float rounds to 2147483648.
    EXPECT_FLOAT_EQ(Profile().coinNum.f, static_cast<float>(std::numeric_limits<int>::max()));
}

TEST_F(MainLineRunTest, AnUpgradeReachesLiveAndLaterUnitsOfItsKindAndNeverShrinks) {
    Start();
    StartRun();
    Fire<SendTroopEventArgs>(2, false);
    Ticks(2);
    const float warrior = Ours().Snapshot().at(0)->Damage().f;
    const float archer = Ours().Snapshot().at(1)->Damage().f;

    // The highest factor counts: the result is 3, not the product 9 and not the last value 1.5.
    for (const float factor : {2.0f, 3.0f, 1.5f})
        Fire<BattleUnitUpgradeEventArgs>(1, AttrUpgradeType::Power, factor);
    // An upgrade of another attribute, which must leave the damage alone.
    Fire<BattleUnitUpgradeEventArgs>(1, AttrUpgradeType::Unit, 9.0f);
    Fire<SendTroopEventArgs>(1, false);
    Ticks(2);

    EXPECT_FLOAT_EQ(Ours().Snapshot().at(0)->Damage().f, warrior * 3);
    EXPECT_FLOAT_EQ(Ours().Snapshot().at(1)->Damage().f, archer);
    EXPECT_FLOAT_EQ(Ours().Snapshot().at(2)->Damage().f, warrior * 3);
}

TEST_F(MainLineRunTest, ATroopOfAnUnknownKindIsAnError) {
    Start();
    StartRun();
    const int enemies = Enemies().Size();
    Fire<SendTroopEventArgs>(99, false);
    Fire<SendTroopEventArgs>(99, true);
    Ticks(3);

    EXPECT_EQ(Ours().Size(), 1);
    EXPECT_EQ(Enemies().Size(), enemies);
    // One error per event. The exchange also empties the log, so these expected errors do not stay
    // in it.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 2u);
}

TEST_F(MainLineRunTest, WhatChangesWhileTheBattleIsPausedIsStillSaved) {
    Start();
    StartRun();
    Battle().Pause();
    Ticks(1);
    Profile().gem = 7;
    Wait(Data::DataPlayer::AutoSaveSeconds + 1);
    // Reads the file itself, since the profile in memory would hold the 7 without any saving.
    EXPECT_EQ(Data::SaveFile(folder / "player.es3").Load().value().gem, 7);
}

TEST_F(MainLineRunTest, TheSceneCanBeLoadedAgainInMidBattle) {
    Start();
    StartRun();
    Fire<ChangeSceneEventArgs>(2);
    Ticks(1);
    ASSERT_EQ(ProcedureLevel::CurrentLevelControl(), nullptr);
    // There is no level control at this moment, so the event has to pass without effect.
    ReportCoins(5);
    WaitForMainScreen();

    ExpectStoppedAndEmpty();
    StartRun();
    WinField();
    EXPECT_EQ(Battle().levelInitData.Level(), 2);
}

} // namespace
} // namespace Orbek
