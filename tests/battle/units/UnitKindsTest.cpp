/*
 * Sets fighters against each other on the field of the duel fixture and judges them mainly by the
 * damage the victim has lost. WaitForHit lines a measurement up with the attack cycle, and Fight
 * or Wait then sets how long it lasts. Damage is compared with Power, one plain hit, so a quotient
 * of the two counts hits. The pace tests run at two speeds and must hold at both; the others cover
 * splash, stun, healing, pausing, the edge of the field and entity ids that do not resolve.
 */
#include "battle/effects/VisualEffects.h"
#include "data/managers/DataLevel.h"
#include "engine/render/SpriteRenderer.h"
#include "support/DuelTest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using enum EnumEffectType;
using enum Foe;

class UnitKindsTest : public DuelTest {};

// The parameter chooses the speed: with true, Accelerate runs once the base set-up is done, so a
// TEST_P of this class is run at the normal pace and again at the faster one.
class UnitPaceTest : public DuelTest, public testing::WithParamInterface<bool> {
    void SetUp() override {
        DuelTest::SetUp();
        if (GetParam())
            Accelerate();
    }
};

INSTANTIATE_TEST_SUITE_P(AtBothSpeeds, UnitPaceTest, testing::Bool());

TEST_P(UnitPaceTest, OwnFightersWalkUpAndAttackAtTheirRate) {
    for (const auto& [kind, hitsPerAttack] :
         {std::pair(EnumUnit::Warrior, 1), {EnumUnit::Archer, 1}, {EnumUnit::Blade, 2}, {EnumUnit::Cannon, 1}}) {
        // Without clearing, the fighters of the previous kind would go on hitting and spoil the
        // count for this one.
        ClearField();
        Fighter& brick = Place(Brick, At(1, 2));
        Fighter& unit = Place(kind, At(-1, -2));
        ASSERT_TRUE(WaitForHit(brick)) << static_cast<int>(kind);
        EXPECT_LE(Gap(unit.Body(), brick.Body()), unit.UnitData().AttackRange) << static_cast<int>(kind);
        Fight(20);
        // The hit that ended WaitForHit came before the 20 seconds, so it is taken off: a loss of
        // 21 times Power means 20 hits. At an AttackSpeed of 1 a Warrior should reach 20 and a
        // Blade, with two cuts an attack, 40.
        const float hits = Lost(brick) / Power - 1;
        const float nominal = 20 * unit.UnitData().AttackSpeed * static_cast<float>(hitsPerAttack);
        // The phases of a cycle last whole ticks.
        EXPECT_NEAR(hits / nominal, 1, 0.2f) << static_cast<int>(kind);
    }
}

TEST_P(UnitPaceTest, EveryEnemyAndBossKeepsHurtingAnArcher) {
    // Steps through the numeric values from Imp to Minotaur, so the enumerators between them must
    // have no gaps, and a kind outside that range is not covered.
    for (Foe kind = Imp; kind <= Minotaur; kind = static_cast<Foe>(static_cast<int>(kind) + 1)) {
        ClearField();
        // With an Attack of 0 the archer serves as a victim and does not wear the enemy down
        // before the third hit.
        const Fighter& archer = Place(EnumUnit::Archer, At(0.5f, -2), {{Attack, 0}});
        const Fighter& enemy = Place(kind, At(0, 1.5f));
        EXPECT_TRUE(WaitForHit(archer) && WaitForHit(archer) && WaitForHit(archer)) << static_cast<int>(kind);
        // From Ogre on, a kind has to strike from exactly where it was placed; the smaller ones
        // may walk.
        if (kind >= Ogre) {
            EXPECT_EQ(enemy.Position(), At(0, 1.5f)) << static_cast<int>(kind);
        }
    }
}

TEST_P(UnitPaceTest, AFastBladeMissesNoTurn) {
    Fighter& brick = Place(Brick, At(0, 1));
    Place(EnumUnit::Blade, At(0, 0), {{AttackSpeed, 12}, {Attack, 1}});
    ASSERT_TRUE(WaitForHit(brick));
    Fight(1);
    const float before = Lost(brick);
    Fight(9);
    // An Attack of 1 makes the loss a count of cuts: 2 cuts times 12 attacks times 9 seconds is
    // 216, with 3 to spare either way. The second fought beforehand keeps the start out of the
    // count.
    EXPECT_NEAR(Lost(brick) - before, 2 * 12 * 9, 3);
}

TEST_F(UnitKindsTest, AWarriorSplashesTheNeighboursAndUsesUpItsStun) {
    Fighter& target = PlaceDummy(Imp, At(0, 1));
    Fighter& neighbour = Place(Brick, At(0.6f, 1.4f));
    // The neighbour stands about 0.72 from the target and the bystander about 1.55, so the splash
    // has to reach the first and stop short of the second.
    Fighter& bystander = Place(Brick, At(-1.5f, 1.4f));
    Place(EnumUnit::Warrior, At(0, -2), {{SplashDamage, 40}, {ResearchStunCD, 1}, {ResearchStunDuration, 0.3f}});
    ASSERT_TRUE(WaitForHit(target));
    EXPECT_EQ(Lost(target), Power);
    EXPECT_EQ(Lost(neighbour), 40);
    EXPECT_EQ(Lost(bystander), 0);
    EXPECT_TRUE(target.IsStunned());
    // The stun lasts 0.3 seconds, so it has to be over after 0.35.
    Fight(0.35f);
    EXPECT_EQ(CountShown<EntityBoomObject>(), 1);
    EXPECT_FALSE(target.IsStunned());
}

TEST_F(UnitKindsTest, ABladeSplashesAndStunsWithEachCutThatIsDue) {
    Fighter& target = PlaceDummy(Imp, At(0, 1));
    Fighter& behind = Place(Brick, At(0, 1.6f));
    Place(EnumUnit::Blade, At(0, -2), {{SplashDamage, 40}, {ResearchStunCD, 1}, {ResearchStunDuration, 5}});

    ASSERT_TRUE(WaitForHit(target));
    // WaitForHit returns at the first cut, so the loss is still one Power and not two.
    EXPECT_EQ(Lost(target), Power);
    EXPECT_EQ(Lost(behind), 40);
    EXPECT_TRUE(target.IsStunned());
}

TEST_F(UnitKindsTest, AStunnedFighterNeitherStrikesNorWalks) {
    for (const EnumUnit kind : {EnumUnit::Warrior, EnumUnit::Blade}) {
        ClearField();
        Fighter& brick = Place(Brick, At(0, 1));
        Fighter& unit = Place(kind, At(0, 0));
        ASSERT_TRUE(WaitForHit(brick));
        // At every moment of the cycle in turn.
        for (int delay = 0; delay < 10; ++delay) {
            ASSERT_TRUE(WaitForHit(brick));
            // Ten delays, from 0 to 0.72 seconds after a hit, let the stun begin at different
            // points of the cycle.
            Fight(0.08f * static_cast<float>(delay));
            unit.InStun(2);
            // The baseline is taken a moment after the stun begins, so damage landing just then is
            // not counted. The 0.05 and 1.8 seconds together stay within the 2 seconds of the
            // stun.
            Wait(0.05);
            const float before = Lost(brick);
            const Vec2 position = unit.Position();
            Fight(1.8f);
            EXPECT_EQ(Lost(brick), before) << static_cast<int>(kind) << " " << delay;
            EXPECT_LT(glm::distance(unit.Position(), position), 0.01f);
        }
    }
}

TEST_F(UnitKindsTest, AHealerTendsTheMostHurtAndATeamHealGrowsWithResearch) {
    Fighter& scratched = PlaceDummy(EnumUnit::Warrior, At(-1, 0));
    Fighter& wounded = PlaceDummy(EnumUnit::Warrior, At(1, 0));
    Fighter& healer = Place(EnumUnit::Healer, At(0, -1), {{ResearchTeamHealCD, 4}, {ResearchTeamHealPower, 50}});
    Fight(0.5f);
    EXPECT_EQ(healer.Target(), nullptr);

    scratched.ReceiveDamage(BIorF(500), false, nullptr);
    wounded.ReceiveDamage(BIorF(5000), false, nullptr);
    Fight(1.3f);
    // One heal of 100 went to the warrior who had lost 5000, and the one who had lost 500 got
    // nothing.
    EXPECT_EQ(Lost(wounded), 4900);
    EXPECT_EQ(Lost(scratched), 500);
    Fight(2.5f);
    // 4.3 seconds have been fought since the healer was placed, past its team cooldown of 4. The
    // team heal also reaches the scratched warrior, and a power of 50 raises 100 to 150, which
    // leaves 350.
    EXPECT_EQ(Lost(scratched), 350);
}

TEST_F(UnitKindsTest, APendulumHitsOnceInEachPeriodOfFrameTime) {
    Fighter& victim = PlaceDummy(EnumUnit::Warrior, At(0, 0));
    Place(Reaper, At(0, 1)).UnitData().AttackSpeed = 2;
    ASSERT_TRUE(WaitForHit(victim));
    Wait(10);
    // Two hits a second for 10 seconds make 20; the tolerance of 1 leaves room for the opening
    // hit, which is part of the loss.
    EXPECT_NEAR(Lost(victim) / Power, 20, 1);
}

TEST_F(UnitKindsTest, APausedBattleStandsStill) {
    Fighter& brick = Place(Brick, At(0, 3));
    Fighter& warrior = Place(EnumUnit::Warrior, At(2, -2), {{ResearchShieldCD, 2}});
    Place(EnumUnit::Archer, At(0, 0.5f));
    // Must end before the first hit lands, since the brick is expected to be unhurt during the
    // pause.
    Fight(0.6f);
    Battle().Pause();
    const Vec2 position = warrior.Position();
    // Longer than the shield's cooldown of 2, so a timer that ran on through the pause would show
    // the shield.
    Wait(3);
    EXPECT_EQ(warrior.Position(), position);
    EXPECT_EQ(Lost(brick), 0);
    EXPECT_FALSE(warrior.GetNode().FindDescendant("shield_img")->ActiveSelf());
    Battle().Resume(1.5f);
    EXPECT_TRUE(WaitForHit(brick));
}

TEST_F(UnitKindsTest, AUnitSqueezedThroughTheEdgeIsPutBackWithinReach) {
    const Rect field = Battle().Field().Bounds();
    Fighter& imp = Place(Imp, At(0, 0));
    imp.Teleport(field.min - Vec2(0.3f));
    Ticks(2);
    EXPECT_TRUE(field.Contains(imp.Position()));
}

TEST_F(UnitKindsTest, BricksWearTheLookOfTheEpisode) {
    const auto spriteOf = [](const Fighter& unit) {
        return unit.GetNode().GetComponentInChildren<SpriteRenderer>()->sprite->name;
    };
    Battle().currentLevelInitData.SourceEpisodeData = GameEntry::Data().GetData<Data::DataLevel>().GetEpisodeData(3);
    EXPECT_EQ(spriteOf(Place(Brick, At(0, 0))), "brick_3");
    EXPECT_EQ(spriteOf(Place(BigBrick, At(0, 2))), "big_brick_3");
}

// Entity ids come from the Unit and Enemy tables; an attack that met one unknown to the code stopped the game.
TEST_F(UnitKindsTest, AFighterOrShotOfAnEntityThatIsNoneIsLeftOutWithAnError) {
    EXPECT_THROW(Spawn(EnumUnit::Warrior, At(0, 0), [](BattlingUnit& unit) { unit.EntityId = 999; }), PlaytestError);
    const Fighter& brick = PlaceDummy(Brick, At(0, 2));
    Spawn(EnumUnit::Archer, At(0, -1), [](BattlingUnit& unit) { unit.BallisticEntityId = 998; });
    Fight(3);
    // The archer itself is spawned without an exception; only its shots are left out, so the brick
    // stays whole.
    EXPECT_EQ(Lost(brick), 0);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::AllOf(testing::Contains("Entity '999' is not a fighter."),
                                                              testing::Contains("Entity '998' is not a shot.")));
}

} // namespace
} // namespace Orbek
