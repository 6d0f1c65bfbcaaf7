/*
 * Checks where shots, lobs, rays and fireballs land and how much they hurt, at a battle speed that
 * makes each step of flight long. Tests place fighters at chosen spots, wait until a shot is in
 * the air, change the scene if need be, and then compare lost health with multiples of `Power`.
 * `ShootOnce` stuns the shooter after its first attack so that the multiples stay exact. The card
 * skills are called straight on the battle, with their strength written into its shared data
 * beforehand.
 */
#include "battle/effects/EntityCatapult.h"
#include "battle/effects/EntityDeathRay.h"
#include "battle/effects/EntityInferno.h"
#include "battle/effects/Projectile.h"
#include "support/DuelTest.h"

namespace Orbek {
namespace {

using enum EnumEffectType;
using enum Foe;

/// At x4.5, where a shot's stride is longer than a brick is wide.
class ShotTest : public DuelTest {
protected:
    // The base class sets the duel up first, as the lines after it need a running battle.
    // Assigning `Power` makes a card effect of 100 worth exactly one `Power`.
    void SetUp() override {
        DuelTest::SetUp();
        Accelerate();
        // The card skills go by the warrior's power.
        Battle().levelBattlingData.battlingEffect[1][Attack] = {Power, EnumEffectCalculateType::Assignment};
    }

    /// Lets the unit get one attack off, and waits for all that comes of it.
    void ShootOnce(Fighter& shooter) {
        ASSERT_TRUE(game->WaitUntil([] { return CountShown<Projectile>() > 0; }));
        // Stunning stops further attacks, not what the first one has set going: the rest of a
        // volley and the ricochets still come. The closing check makes sure that nothing is left
        // in flight.
        shooter.InStun(1000);
        Wait(2);
        EXPECT_EQ(CountShown<Projectile>(), 0);
    }
};

// The archer shoots from y -2.5 through the ally at -1. Several arrows must land on the brick at
// 0, and none may skip it and reach the one at 0.6.
TEST_F(ShotTest, AnArrowPassesFriendsAndStopsAtTheFirstEnemyHoweverFast) {
    Fighter& second = Place(Brick, At(0, 0.6f));
    Fighter& first = Place(Brick, At(0, 0));
    Fighter& ally = PlaceDummy(EnumUnit::Warrior, At(0, -1));
    Place(EnumUnit::Archer, At(0, -2.5f), {{ProjectileSpeed, 200}});
    Fight(5);
    EXPECT_GE(Lost(first), 3 * Power);
    EXPECT_EQ(Lost(second), 0);
    EXPECT_EQ(Lost(ally), 0);
}

TEST_F(ShotTest, ARicochetGoesOnToTheNearestOtherEnemy) {
    // From the second brick the third is 1.26 away and the first 1.63, so going on to the nearest
    // leads forward. The fourth lies just 1 beyond the third, and is spared because two ricochets
    // are used up by then.
    Fighter* bricks[] = {&Place(Brick, At(0, 0)), &Place(Brick, At(1.6f, 0.3f)), &Place(Brick, At(2, 1.5f)),
                         &Place(Brick, At(2, 2.5f))};
    ShootOnce(Place(EnumUnit::Archer, At(0, -2), {{RicochetChance, 100}, {RicochetCount, 2}}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Lost(*bricks[i]), i < 3 ? Power : 0) << i;
}

TEST_F(ShotTest, OnlyTheFirstShotOfAVolleyCarriesTheCharges) {
    Fighter& target = PlaceDummy(Imp, At(0, 0));
    Fighter& neighbour = Place(Brick, At(0.7f, 0.4f));
    ShootOnce(Place(EnumUnit::Archer, At(0, -2),
                    {{MultishotChance, 100},
                     {MultishotCount, 2},
                     {ResearchBombCD, 0.1f},
                     {ResearchBombDamage, 250},
                     {ResearchPoisonCD, 0.1f},
                     {ResearchPoisonDamage, 10},
                     {ResearchStunCD, 0.1f},
                     {ResearchStunDuration, 100}}));
    // Three arrows, the first and two extra, give 3 * Power; the poison of 10 takes a tenth of the
    // full health once. The bomb adds nothing to the unit that carries it.
    EXPECT_EQ(Lost(target), 3 * Power + FullHealth / 10);
    // One bomb at 250 percent. Had all three arrows carried one, this would be 7.5 * Power.
    EXPECT_EQ(Lost(neighbour), 2.5f * Power);
    EXPECT_TRUE(target.IsStunned());
}

TEST_F(ShotTest, AVolleyEndsWithTheLifeOfItsArcher) {
    Fighter& target = PlaceDummy(Imp, At(0, 0));
    Fighter& first = Place(EnumUnit::Archer, At(0, -2), {{MultishotChance, 100}, {MultishotCount, 5}});
    ASSERT_TRUE(game->WaitUntil([] { return CountShown<Projectile>() > 0; }));
    Kill(first);
    // The dead archer must be hidden before the next spawn, or its object could not be handed out
    // again.
    ASSERT_TRUE(game->WaitUntil([&] { return !first.IsShown(); }, 0.1));

    // Out of the line of fire, and with a power of its own that would give away a shot of the old volley.
    Fighter& second = *Spawn(EnumUnit::Archer, At(2, -2), [](BattlingUnit& unit) {
        Dummy(unit);
        unit.Attack = 7;
    });
    // The test rests on this reuse: a volley still tied to the old object would now go on from the
    // new archer, with an attack of 7.
    ASSERT_EQ(&second, &first);
    Wait(2);
    // The one arrow that had left before the death still counts.
    EXPECT_EQ(Lost(target), Power);
    EXPECT_EQ(CountShown<Projectile>(), 0);
}

TEST_F(ShotTest, AWizardsBoltBurstsEvenAfterTheWizardIsGone) {
    Fighter& target = Place(Brick, At(0, 0));
    Fighter& neighbour = Place(Brick, At(0.6f, 0));
    // The slow bolt leaves time to remove the wizard in mid-flight. Of its volley just this bolt
    // may arrive, hence a loss of one `Power` below.
    Fighter& wizard =
        Place(EnumUnit::Cannon, At(0, -2.5f), {{ProjectileSpeed, 1}, {MultishotChance, 100}, {MultishotCount, 5}});
    ASSERT_TRUE(game->WaitUntil([] { return CountShown<Projectile>() > 0; }));
    Battle().RemoveUnit(wizard.Id(), false);
    // A newcomer with no attack, and stunned, adds no harm itself. Were the bolt to take its power
    // from a unit in the old one's place, the losses would be 0.
    Place(EnumUnit::Cannon, At(3, -3), {{Attack, 0}}).InStun(100);
    Wait(2);
    EXPECT_EQ(Lost(target), Power);
    EXPECT_EQ(Lost(neighbour), Power);
}

TEST_F(ShotTest, AShotThatMissesLeavesWithTheView) {
    Fighter& target = Place(Brick, At(0, 0));
    Fighter& archer = Place(EnumUnit::Archer, At(0, -2.5f));
    ASSERT_TRUE(game->WaitUntil([] { return CountShown<Projectile>() > 0; }));
    target.Teleport(At(2, 0));
    // A shot is already in the air, so the first wait ends at once. What matters is the check at
    // the end, that the stray arrow is gone.
    ShootOnce(archer);
    EXPECT_EQ(Lost(target), 0);
}

TEST_F(ShotTest, ALobExplodesWhereItWasAimed) {
    Fighter& dodger = PlaceDummy(EnumUnit::Warrior, At(0, -1));
    Fighter& neighbour = PlaceDummy(EnumUnit::Warrior, At(0.6f, -1.4f));
    Fighter& toad = Place(Toad, At(0, 1.5f));
    ASSERT_TRUE(game->WaitUntil([] { return CountShown<EntityCatapult>() > 0; }));
    // Moves the target from the aimed spot to a place under the path of the lob, 1.3 away from the
    // landing. The neighbour is 0.72 from it and takes the blast instead.
    dodger.Teleport(At(0, 0.3f));
    ShootOnce(toad);
    EXPECT_EQ(Lost(dodger), 0);
    EXPECT_EQ(Lost(neighbour), Power);
}

TEST_F(ShotTest, TheDeathRayHitsEachEnemyInItsBeamOnce) {
    Fighter& ally = PlaceDummy(EnumUnit::Warrior, At(0, -2));
    // The beam runs up the middle: bodies at x 0, 0.75 and -0.3 are reached, the one at 1.2 is
    // not.
    Fighter* inside[] = {&Place(Brick, At(0, 0)), &Place(Brick, At(0.75f, 1)), &PlaceDummy(Imp, At(-0.3f, 3))};
    Fighter& outside = Place(Brick, At(1.2f, 0));
    Battle().levelBattlingData.cardEffect[DeathRay] = {100, EnumEffectCalculateType::Multi};
    // The second cast must hurt the same units again, so what a ray has already hit is remembered
    // for that ray alone.
    for (const float casts : {1, 2}) {
        Battle().DeathRay();
        Wait(1.5);
        for (const Fighter* unit : inside)
            EXPECT_EQ(Lost(*unit), casts * Power);
    }
    EXPECT_EQ(Lost(outside) + Lost(ally), 0);
    EXPECT_EQ(CountShown<EntityDeathRay>(), 0);
}

TEST_F(ShotTest, EachFireballBurstsOnWhatItTouchesAndHurtsTheNeighboursToo) {
    Fighter& wall = Place(BigBrick, Battle().Field().OurBase() + Vec2(0, 1.2f));
    Fighter& neighbour = Place(Brick, wall.Position() + Vec2(0, 0.9f));
    Battle().levelBattlingData.cardEffect[Inferno] = {100, EnumEffectCalculateType::Multi};
    Battle().Inferno();
    Wait(3);
    // All five fireballs burst on the wall, and each burst reaches the brick 0.9 behind it with
    // full strength.
    EXPECT_EQ(Lost(wall), 5 * Power);
    EXPECT_EQ(Lost(neighbour), 5 * Power);
    EXPECT_EQ(CountShown<EntityInferno>(), 0);
}

} // namespace
} // namespace Orbek
