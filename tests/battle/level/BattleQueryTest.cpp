/*
 * Places units at exact spots in an empty arena and checks whom the battle's searches and blasts
 * pick out. In these calls the flag tells which side is acting: false for ours, true for the
 * enemy. Most units are dummies, so positions and health change only as the tests direct.
 */
#include "support/BattleTest.h"

namespace Orbek {
namespace {

class BattleQueryTest : public BattleTest {
protected:
    void SetUp() override {
        Start();
        StartArena();
    }

    static bool IsHurt(const Unit& unit) { return unit->GetCurrentHealthRate() < 1; }
};

TEST_F(BattleQueryTest, TheNearestIsMeasuredToTheOutlineAndTiesGoToTheEarlierPlace) {
    const Unit warrior = Spawn(EnumUnit::Warrior, {0, 0}, Dummy);
    EXPECT_EQ(Battle().FindNearestEntity(*warrior, false), nullptr);

    // Holds the first place on the enemy side. Once it has died and gone, the imp spawned last
    // takes that place and wins the tie against the older one, both being 2 away.
    const Unit placeholder = Spawn(Foe::Imp, {3, 2}, Dummy);
    const Unit left = Spawn(Foe::Imp, {-2, 0}, Dummy);
    Kill(*placeholder);
    Ticks(3);
    const Unit right = Spawn(Foe::Imp, {2, 0}, Dummy);
    EXPECT_EQ(Battle().FindNearestEntity(*warrior, false), right.Get());

    // Its centre is farther off than the imps, 2.2 against 2, but its outline comes nearer, and
    // that is what counts.
    const Unit bigBrick = Spawn(Foe::BigBrick, {0, 2.2f});
    EXPECT_EQ(Battle().FindNearestEntity(*warrior, false), bigBrick.Get());
    EXPECT_EQ(Battle().FindNearestEntity(*left, true), warrior.Get());
    const Separation way = LevelControl::CalculateVector2BetweenEntities(*warrior, bigBrick.Get());
    // The gap runs from outline to outline: with a half height of 0.6 and a radius of 0.3 it would
    // be 1.3.
    EXPECT_NEAR(way.gap, 2.2f - bigBrick->Body().halfBox.y - warrior->Body().radius, 1e-4);
    EXPECT_NEAR(way.direction.y, 1, 1e-4);
}

TEST_F(BattleQueryTest, AHealerPrefersThePatientInRange) {
    const Unit healer = Spawn(EnumUnit::Healer, {-3, 0}, Dummy);
    const Unit near = Spawn(EnumUnit::Warrior, {-2, 0}, Dummy);
    const Unit far = Spawn(EnumUnit::Warrior, {3, 0}, Dummy);
    // Asks anew at each call, as the answer shifts with the wounds dealt in between.
    const auto patient = [&] { return Battle().FindLowestHealthEntity(*healer, false); };

    EXPECT_EQ(patient(), nullptr);
    far->BePoison(90);
    EXPECT_EQ(patient(), far.Get());
    healer->BePoison(10);
    // The warrior at 6 away is hurt far worse, yet the healer now picks itself, being in range.
    // Below, an equally hurt comrade in range goes before the healer.
    EXPECT_EQ(patient(), healer.Get());
    near->BePoison(10);
    EXPECT_EQ(patient(), near.Get());
}

TEST_F(BattleQueryTest, ExplosionsHurtTheOpponentsWhoseBodiesReachIn) {
    const Unit center = Spawn(Foe::Imp, {0, 0}, Dummy);
    const float radius = center->Body().radius;
    // With a blast radius of 1, the near edge of this body lies at 0.99 and that of the next at
    // 1.01, so the body's edge decides and not its centre.
    const Unit inside = Spawn(Foe::Imp, {0.99f + radius, 0}, Dummy);
    const Unit outside = Spawn(Foe::Imp, {-1.01f - radius, 0}, Dummy);
    const Unit ally = Spawn(EnumUnit::Warrior, {0, 0.7f}, Dummy);

    // A blast that starts from a unit spares that unit; the later one, given a bare point in the
    // same place, hurts it too.
    Battle().ExplodeOnHit(false, *center, 1, BIorF(10));
    EXPECT_FALSE(IsHurt(center));
    EXPECT_TRUE(IsHurt(inside));

    // Undoes the first blast, so that the second has to prove its own harm.
    Battle().HealAllTeam(true, BIorF(10));
    EXPECT_FALSE(IsHurt(inside));

    Battle().ExplodeOnHit(false, Vec2(0.0f), 1, BIorF(10));
    EXPECT_TRUE(IsHurt(center));
    EXPECT_TRUE(IsHurt(inside));
    EXPECT_FALSE(IsHurt(outside));
    EXPECT_FALSE(IsHurt(ally));
}

} // namespace
} // namespace Orbek
