/*
 * Lets whole battles play themselves out and checks that they end, stay on the field and repeat.
 * SendArmy sets the strength of the troops, Equip the cards, and FightToTheEnd then waits from
 * level to level until the run stops. The upgrades and troops go to a run that is already started,
 * so StartRun comes before SendArmy. FightWithSeed turns a battle into a list of numbers, which
 * makes two battles comparable.
 */
#include "support/BattleTest.h"

namespace Orbek {
namespace {

/// Runs in which nobody helps: every blow is a fighter's own.
class FoughtRunTest : public BattleTest {
protected:
    // Sends five kinds, so 4 of each means 20 units besides the one that a run begins with.
    void SendArmy(int ofEachKind, float power, float health) {
        for (int kind = 1; kind <= 5; ++kind) {
            Fire<BattleUnitUpgradeEventArgs>(kind, AttrUpgradeType::Power, power);
            Fire<BattleUnitUpgradeEventArgs>(kind, AttrUpgradeType::Health, health);
            for (int i = 0; i < ofEachKind; ++i)
                Fire<SendTroopEventArgs>(kind, false);
        }
    }

    // Replaces the slots by as many free ones as there are cards, so that each card finds room. A
    // card is unlocked before it is equipped.
    void Equip(std::initializer_list<EnumCard> cards) {
        Profile().cardSkillSlots.assign(cards.size(), {SkillSlotState::Free});
        for (const EnumCard card : cards) {
            Player().UnlockCardSkill(static_cast<int>(card));
            Player().EquipCardSkill(card);
        }
    }

    /// Fails when a unit leaves the field or a level does not come to an end.
    void FightToTheEnd() {
        while (Battle().IsRunning()) {
            const int level = Battle().levelInitData.Level();
            // Adds up over all checks of a level: one unit outside for three checks counts as 3.
            // Only zero matters.
            int strays = 0;
            const auto isOver = [&] {
                for (const UnitField* side : {&Ours(), &Enemies()})
                    side->ForEach(
                        [&](const auto& unit) { strays += !Battle().Field().Bounds().Contains(unit.Position()); });
                // The second condition is needed for the end of the run, where the level number
                // may stay the same.
                return Battle().levelInitData.Level() != level || !Battle().IsRunning();
            };
            // The limit holds for one level, not for the whole run. A failure leaves this method
            // but not the test that called it.
            ASSERT_TRUE(game->WaitUntil(isOver, 90)) << "level " << level;
            ASSERT_EQ(strays, 0) << "level " << level;
        }
    }

    /// Where everybody is and how they are, after a while of a busy battle.
    std::vector<float> FightWithSeed(std::uint64_t seed) {
        // A new start with an empty profile leaves the seed as the one difference between two
        // calls.
        Start({.profile = "{}", .seed = seed});
        Equip({EnumCard::DeathRay, EnumCard::Inferno, EnumCard::StunChance, EnumCard::CriticalChance});
        StartRun(LevelType::MainLine, 10, 20);
        SendArmy(3, 100, 1e5f);
        Wait(20);
        std::vector<float> state;
        for (const UnitField* side : {&Ours(), &Enemies()})
            side->ForEach([&](const auto& unit) {
                // Three numbers per unit, our side first; equal lists therefore also mean equal
                // numbers of units in the same order.
                state.insert(state.end(), {unit.Position().x, unit.Position().y, unit.Health().f});
            });
        return state;
    }
};

TEST_F(FoughtRunTest, ALoneWarriorClearsTheFirstLevelQuicklyAndFallsByTheFifth) {
    Start();
    StartRun();
    const int bricks = Enemies().Size();
    EXPECT_TRUE(game->WaitUntil([=] { return Enemies().Size() < bricks; }, 10));
    EXPECT_TRUE(game->WaitUntil([] { return Battle().levelInitData.Level() == 2; }, 45));
    FightToTheEnd();
    // The level is still readable after the run has stopped.
    EXPECT_LE(Battle().levelInitData.Level(), 5);
}

TEST_F(FoughtRunTest, AStrongArmyFightsThroughAWholeEpisodeAtEitherSpeed) {
    Start({.profile = R"({"workshopAttributeLevel": {"5": 20, "17": 25, "18": 20}})"});
    for (const float acceleratedLevels : {0.0f, 30.0f}) {
        // Set anew each round, because the round before has raised it to 11.
        Profile().currentHighestEpisode = 10;
        StartRun(LevelType::MainLine, 10);
        Battle().levelBattlingData.gameSpeedBonusNum = acceleratedLevels;
        // The run already has its speed when the bonus is set, so the new factor is handed over
        // explicitly.
        Battle().Resume(Battle().SpeedFactor());
        SendArmy(4, 1e5f, 1e10f);
        FightToTheEnd();
        EXPECT_EQ(Profile().currentHighestEpisode, 11);
        LeaveSettlement();
    }
}

TEST_F(FoughtRunTest, AStrongArmyFightsThroughBothEvents) {
    Start();
    Equip({EnumCard::DeathRay, EnumCard::Inferno, EnumCard::SuperUnit});
    for (const LevelType event : {LevelType::Dungeon, LevelType::Boss}) {
        StartRun(event);
        SendArmy(2, 10000, 1e8f);
        FightToTheEnd();
        LeaveSettlement();
    }
    EXPECT_EQ(Profile().currentDungeonEventTier, 2);
    EXPECT_EQ(Profile().currentBossEventTier, 2);
}

TEST_F(FoughtRunTest, OneSeedGivesOneBattle) {
    const std::vector<float> first = FightWithSeed(7);
    // With three numbers per unit, more than 40 means at least 42, or 14 units: enough of a battle
    // to compare.
    ASSERT_GT(first.size(), 40u);
    EXPECT_EQ(FightWithSeed(7), first);
    // Guards against a battle that ignores its seed, which would pass the line above as well.
    EXPECT_NE(FightWithSeed(8), first);
}

} // namespace
} // namespace Orbek
