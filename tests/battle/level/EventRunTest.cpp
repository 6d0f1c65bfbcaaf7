/*
 * Plays dungeon and boss runs and checks how their levels are won, what they pay and what happens
 * when they end at an awkward moment. A dungeon level is won by killing its listed enemies, after
 * a delay; a boss level by calling the boss and clearing the field. WinLevel hides that
 * difference, so the parameterised tests run the same steps for both events. The remaining tests
 * deal with one event each, mostly with the order in which a win, a call and an end arrive.
 */
#include "battle/level/LevelRewards.h"
#include "support/BattleTest.h"
#include "support/EventRecorder.h"

namespace Orbek {
namespace {

/// The dungeon and boss events.
class EventRunTest : public BattleTest {
protected:
    // The size is tested first, so the snapshot is indexed when it has exactly one element.
    static bool IsBossFight() { return Enemies().Size() == 1 && Enemies().Snapshot()[0]->UnitData().IsBoss; }

    /// Kills the dungeon's enemies as they come, up to the last; the win is then a second away.
    void KillDungeonEnemies() {
        const LevelBattlingData& run = Battle().levelBattlingData;
        // The list is read anew at each check because enemies keep arriving. Each listed id must
        // still be found on the field, as the result is dereferenced directly.
        ASSERT_TRUE(game->WaitUntil(
            [&] {
                for (const int serialId : run.dungeonEnemyIdList)
                    Kill(*Enemies().Find(serialId));
                return run.isWin;
            },
            90));
    }

    /// What the display does when its countdown is over.
    void CallBoss() {
        // The flag is raised before the event, and the win that follows is expected to clear it
        // again.
        const LevelInitData& level = Battle().levelInitData;
        Profile().isBossLevel = true;
        Fire<LoadBossLevelEventArgs>(level.currentSpecialLevelMainLineLevel, LevelType::Boss, level.Episode(),
                                     level.Level());
    }

    // Leaves the run on its next level, or at its settlement after the last one. The wait of 1.1
    // outlasts the second between a dungeon's last kill and its win.
    void WinLevel() {
        if (Battle().levelInitData.currentLevelType == LevelType::Dungeon) {
            KillDungeonEnemies();
            return Wait(1.1);
        }
        CallBoss();
        Ticks(2);
        ASSERT_TRUE(IsBossFight());
        // Boss ids follow one another from the ogre: level 1 brings Ogre, level 3 brings Ogre + 2.
        EXPECT_EQ(Enemies().Snapshot()[0]->UnitData().UnitId,
                  static_cast<int>(Foe::Ogre) + Battle().levelInitData.Level() - 1);
        WinField();
    }
};

// Runs each of its tests once per event. Tier and HighestLevel return references into the profile,
// so a test can set up a record as well as read it.
class EitherEventTest : public EventRunTest, public testing::WithParamInterface<LevelType> {
protected:
    static bool IsBoss() { return GetParam() == LevelType::Boss; }
    static int& Tier() { return IsBoss() ? Profile().currentBossEventTier : Profile().currentDungeonEventTier; }
    static int& HighestLevel() {
        return IsBoss() ? Profile().currentBossEventHighestLevel : Profile().currentDungeonEventHighestLevel;
    }
    // Takes the level before the tier, whereas StartRun takes the tier before the level.
    static EventReward Reward(int level, int tier) { return LevelRewards::GetEventReward(GetParam(), level, tier); }
};

// The generator names the instances Boss and Dungeon in the test output in place of bare indexes.
INSTANTIATE_TEST_SUITE_P(, EitherEventTest, testing::Values(LevelType::Dungeon, LevelType::Boss),
                         [](const auto& test) { return test.param == LevelType::Boss ? "Boss" : "Dungeon"; });

TEST_P(EitherEventTest, AWholeTierPaysEveryLevelsGemsAndOpensTheNextTier) {
    Start();
    // Set before the run starts, so that tier 2 is the top tier and its wins count for the record.
    Tier() = 2;
    StartRun(GetParam(), 2);
    const int lastLevel = IsBoss() ? 7 : 10;
    EventRecorder<RedBottleDropEventArgs> bottles(GameEntry::Event());
    int gems = 0;
    // The last level stays out of the loop because its win leads to the settlement and not to a
    // next level.
    for (int level = 1; level < lastLevel; ++level) {
        WinLevel();
        gems += Reward(level, 2).gems;
        ASSERT_EQ(Battle().levelInitData.Level(), level + 1);
        EXPECT_EQ(Profile().gem, gems);
        EXPECT_EQ(bottles.events.back().RedBottleNum, Reward(level, 2).redBottles);
        EXPECT_EQ(HighestLevel(), level);
        EXPECT_FALSE(Profile().isBossLevel);
    }
    WinLevel();
    LeaveSettlement();

    EXPECT_EQ(Profile().gem, gems + Reward(lastLevel, 2).gems);
    // Gems add up over the levels, but the bottles in the profile are those of the last level
    // alone.
    EXPECT_EQ(Profile().redBottleNum, Reward(lastLevel, 2).redBottles);
    EXPECT_EQ(Tier(), 3);
    EXPECT_EQ(HighestLevel(), 1);
}

TEST_P(EitherEventTest, AnEarlyEndPaysTheLastWonLevel) {
    Start();
    for (const bool abandon : {false, true}) {
        Profile().gem = Profile().redBottleNum = 0;
        // Starting on level 3 makes level 2 the last won one, although nobody has fought it here.
        StartRun(GetParam(), 1, 3);
        abandon ? Abandon() : LoseArmy();

        // An abandoned event run keeps its Battling state behind the settlement; a lost one
        // changes to Settlement.
        EXPECT_EQ(Battle().State(), abandon ? BattleState::Battling : BattleState::Settlement);
        LeaveSettlement();
        EXPECT_EQ(Profile().gem, Reward(2, 1).gems);
        EXPECT_EQ(Profile().redBottleNum, Reward(2, 1).redBottles);
    }
}

TEST_P(EitherEventTest, AnEndOnTheFirstLevelSettlesNothing) {
    Start();
    for (const bool abandon : {false, true}) {
        // Overwritten first, so that the final check proves that this run has set it.
        Player().LastBattleType = LevelType::MainLine;
        StartRun(GetParam());
        abandon ? Abandon() : LoseArmy();

        ExpectStoppedAndEmpty();
        EXPECT_FALSE(IsOpen(EnumUIForm::UISettlementForm));
        EXPECT_EQ(Player().LastBattleType, GetParam());
    }
}

TEST_P(EitherEventTest, ALowerTierDoesNotRaiseTheTopTiersRecord) {
    Start();
    Tier() = 2;
    StartRun(GetParam(), 1, 5);
    WinLevel();

    // The run itself moves from level 5 to 6, while the record, which belongs to tier 2, keeps its
    // 1.
    EXPECT_EQ(Battle().levelInitData.Level(), 6);
    EXPECT_EQ(HighestLevel(), 1);
}

TEST_F(EventRunTest, ADungeonIsWonByItsCountedEnemiesAndNotByItsBricks) {
    Start();
    StartRun(LevelType::Dungeon);
    EventRecorder<DungeonLevelEnemyDieEventArgs> kills(GameEntry::Event());
    const int goal = Battle().levelBattlingData.allDungeonLevelEnemyNum;
    // Clears what stands on the field at the start; none of it counts towards the goal.
    WinField();
    EXPECT_TRUE(kills.events.empty());

    KillDungeonEnemies();
    // Checks at 0.9 and again at 1.1 enclose the second between the last kill and the next level.
    Wait(0.9);
    EXPECT_EQ(std::ssize(kills.events), goal);
    EXPECT_EQ(Battle().levelInitData.Level(), 1);
    EXPECT_TRUE(Enemies().Empty());
    Wait(0.2);
    EXPECT_EQ(Battle().levelInitData.Level(), 2);
}

TEST_F(EventRunTest, ADungeonThatEndsInTheSecondBeforeItsWinStaysEnded) {
    Start();
    for (const bool abandon : {false, true}) {
        StartRun(LevelType::Dungeon);
        KillDungeonEnemies();
        abandon ? Abandon() : LoseArmy();
        // Long enough for the pending win to come due; it must neither pay nor start a level.
        Wait(3);

        ExpectStoppedAndEmpty();
        EXPECT_EQ(Profile().gem, 0);
    }
}

TEST_F(EventRunTest, TheMapsBetweenBossesGoRoundAndPayNothing) {
    Start();
    // The fourth argument picks the map. Clearing map 30 wraps round to map 1, and the boss level
    // stays at 1.
    StartRun(LevelType::Boss, 1, 1, 30);
    EventRecorder<CoinDropEventArgs> coins(GameEntry::Event());
    WinField();

    EXPECT_EQ(Battle().levelInitData.currentSpecialLevelMainLineLevel, 1);
    EXPECT_EQ(Battle().levelInitData.Level(), 1);
    EXPECT_FALSE(Enemies().Empty());
    EXPECT_EQ(Profile().gem, 0);
    EXPECT_TRUE(coins.events.empty());
}

TEST_F(EventRunTest, AMapClearedJustAsTheBossIsCalledIsNotAKilledBoss) {
    Start();
    StartRun(LevelType::Boss);
    // The flag is up but the boss is not on the field yet, so clearing the map must not pass for
    // killing him.
    Profile().isBossLevel = true;
    WinField();
    CallBoss();
    Ticks(2);

    EXPECT_TRUE(IsBossFight());
    EXPECT_EQ(Battle().levelInitData.Level(), 1);
    EXPECT_EQ(Profile().gem, 0);
}

TEST_F(EventRunTest, NoBossComesToARunThatIsOver) {
    Start();
    // On level 2 there is a won level to settle, so the enemies stay standing behind the
    // settlement and can be counted.
    StartRun(LevelType::Boss, 1, 2);
    const int frozen = Enemies().Size();
    // The countdown can run out in the very tick in which the run is given up.
    Fire<PauseSettleLevelEventArgs>();
    CallBoss();
    Wait(31);

    EXPECT_FALSE(IsBossFight());
    EXPECT_EQ(Enemies().Size(), frozen);
    LeaveSettlement();
}

} // namespace
} // namespace Orbek
