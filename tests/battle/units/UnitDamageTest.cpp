/*
 * Checks what damage, healing, stun and death do to a single fighter and what the player sees of
 * it. Most tests place a fighter with chosen attributes, strike it through Hit and read the loss
 * with Lost. Fight and Wait let time pass for shields, regeneration and effects, so the order of
 * hits and waits is part of each expected number. Drops are caught by event recorders that must
 * exist before the killing blow.
 */
#include "battle/effects/SkeletonEffect.h"
#include "battle/effects/VisualEffects.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/WorldText.h"
#include "support/DuelTest.h"
#include "support/EventRecorder.h"

namespace Orbek {
namespace {

using enum EnumEffectType;
using enum Foe;

class UnitDamageTest : public DuelTest {
protected:
    // Passes no attacker, so nothing that acts on an attacker takes part.
    static void Hit(Fighter& unit, float damage, bool isCritical = false) {
        unit.ReceiveDamage(BIorF(damage), isCritical, nullptr);
    }
    // The part must exist in the unit's node tree, since the result is dereferenced without a
    // check.
    static bool Shows(const Fighter& unit, std::string_view part) {
        return unit.GetNode().FindDescendant(part)->ActiveSelf();
    }
};

TEST_F(UnitDamageTest, DefenseBlockAndShieldApplyInThatOrderButNotToPoison) {
    Fighter& unit =
        Place(EnumUnit::Warrior, At(0, 0),
              {{DefensePercentage, 50}, {BlockDamage, 10}, {ResearchShieldCD, 1}, {ResearchShieldRate, 20}});
    // Lets the shield's cooldown of 1 run out, so that it is up for the first hit.
    Fight(1.1f);
    unit.BePoison(10);
    EXPECT_EQ(Lost(unit), 1000);
    Hit(unit, 100);
    // 100 is halved to 50, the block takes 10 and the shield a fifth of the remaining 40, which
    // leaves 32. Poison has not used up the shield. Blocking before the defense would leave 36.
    EXPECT_EQ(Lost(unit), 1032);
    Hit(unit, 100);
    // The shield is spent, so the full 40 get through.
    EXPECT_EQ(Lost(unit), 1072);
    Hit(unit, 5);
    // Half of 5 is less than the block; the loss stops at zero and does not turn into healing.
    EXPECT_EQ(Lost(unit), 1072);
}

TEST_F(UnitDamageTest, AResurrectedUnitStartsAtHalfHealthAndInvulnerable) {
    Battle().levelBattlingData.cardEffect[Resurrection] = {3, EnumEffectCalculateType::Add};
    const int serialId = *Battle().CreateOurUnit(static_cast<int>(EnumUnit::Warrior), true);
    Ticks(1);
    Fighter& unit = *Ours().Find(serialId);
    // Regeneration would move the health away from one half during the wait.
    unit.UnitData().HealthRegen = 0;
    // The card's value of 3 is the length of the protection: a hit at 2.8 does nothing, one at 3.2
    // counts.
    Fight(2.8f);
    Hit(unit, 1);
    EXPECT_NEAR(unit.GetCurrentHealthRate(), 0.5f, 0.001f);
    Fight(0.4f);
    Hit(unit, 1);
    EXPECT_LT(unit.GetCurrentHealthRate(), 0.5f);
}

TEST_F(UnitDamageTest, RegenerationAndRevivalStopAtFullHealth) {
    Fighter& unit = Place(EnumUnit::Warrior, At(0, 0), {{HealthRegen, 10}, {ReviveChance, 100}});
    Hit(unit, 3000);
    Fight(1.5f);
    // Half of the lost 3000 is back after 1.5, a gain of 1000 per second.
    EXPECT_NEAR(Lost(unit), 1500, 5);
    EXPECT_TRUE(Shows(unit, "auto_recove_health_skeleton"));
    unit.BeHealed(BIorF(1e6f));
    Fight(0.1f);
    EXPECT_EQ(Lost(unit), 0);
    EXPECT_FALSE(Shows(unit, "auto_recove_health_skeleton"));

    // Far more than the unit has; with a revive chance of 100 it must still stand.
    Hit(unit, 1e9f);
    Fight(1);
    EXPECT_TRUE(unit.IsShown());
    EXPECT_EQ(Lost(unit), 0);
}

TEST_F(UnitDamageTest, ADyingEnemyIsNotHealedAndDropsOnce) {
    EventRecorder<FoodDropEventArgs> food(GameEntry::Event());
    EventRecorder<CoinDropEventArgs> coins(GameEntry::Event());
    Battle().levelBattlingData.cardEffect[AllMeat] = {2, EnumEffectCalculateType::Multi};
    Battle().levelBattlingData.cardEffect[CriticalCoin] = {50, EnumEffectCalculateType::Add};
    Fighter& imp = Place(Imp, At(0, 0));
    imp.UnitData().HealthRegen = 100;

    // Leaves the health at -1, so any of the heals below would bring the imp back if it were
    // accepted.
    Hit(imp, FullHealth + 1, true);
    // A healer's strike, a team heal and a tick of regeneration.
    imp.BeHealed(BIorF(500));
    EXPECT_LE(imp.Health().f, 0);
    Battle().HealAllTeam(true, BIorF(500));
    EXPECT_LE(imp.Health().f, 0);
    game->Tick();
    EXPECT_LE(imp.Health().f, 0);
    // A second deadly blow on the same imp must not drop anything more.
    Hit(imp, FullHealth, true);
    Wait(0.1);

    EXPECT_FALSE(imp.IsShown());
    ASSERT_EQ(food.events.size(), 1u);
    ASSERT_EQ(coins.events.size(), 1u);
    EXPECT_NEAR(food.events[0].FoodNum.f, 2 * FullHealth, 0.1f);
    // The critical blow adds the card's 50 percent to 6 coins, which makes 9.
    EXPECT_FLOAT_EQ(coins.events[0].CoinNum.f, 6 * 1.5f);
    EXPECT_EQ(CountShown<EntityDeathUnit>(), 1);
    EXPECT_EQ(CountShown<EntityCoinDrop>(), 1);
    Wait(2);
    EXPECT_EQ(CountShown<SkeletonEffect>(), 0);
}

TEST_F(UnitDamageTest, NothingOfOneLifeReachesThePooledObjectsNext) {
    PlaceDummy(EnumUnit::Warrior, At(-3, 0));
    Fighter& first = Place(Imp, At(0, 0));
    Fight(1);
    first.InStun(100);
    Hit(first, 1);
    Hit(first, FullHealth);
    Battle().HideEntity(first.Id());

    Fighter& second = Place(Imp, At(0, 0));
    // The test means nothing unless the pool hands out the same object again.
    ASSERT_EQ(&second, &first);
    game->GetGame().Draw();
    EXPECT_EQ(second.GetNode().GetComponentInChildren<SkeletonRenderer>()->fillPhase, 0);
    // 180 and -180 are the same direction, hence the absolute value.
    EXPECT_NEAR(std::abs(second.GetNode().Find("unit_preference")->LocalAngle()), 180, 10);
    EXPECT_FALSE(second.IsStunned() || Shows(second, "stun_skeleton"));
    // Time for anything still pending from the first death to hide the second imp.
    Fight(0.5f);
    EXPECT_TRUE(second.IsShown());
}

TEST_F(UnitDamageTest, AHitFlashesAndShowsOnTheHealthDisplay) {
    Fighter& unit = Place(EnumUnit::Warrior, At(0, 0), {{MaxHealth, 800}});
    const auto& figure = *unit.GetNode().GetComponentInChildren<SkeletonRenderer>();
    Hit(unit, 200);
    // The flash is read from the figure after drawing, here and again once it is over.
    game->GetGame().Draw();
    EXPECT_GT(figure.fillPhase, 0);
    EXPECT_EQ(unit.GetNode().Find<WorldText>("health")->Text(), "600");
    // 600 of 800 is 0.75.
    EXPECT_EQ(unit.GetNode().Find("health/bottom/fill")->LocalScale().x, 0.75f);
    Wait(0.1);
    game->GetGame().Draw();
    EXPECT_EQ(figure.fillPhase, 0);
}

TEST_F(UnitDamageTest, ACriticalHitDoublesAndAVictimKnocksItsAttackerBack) {
    Fighter& imp = PlaceDummy(Imp, At(0, 1));
    imp.UnitData().KnockbackChance = 100;
    Fighter& warrior = Place(EnumUnit::Warrior, At(0, 0), {{CriticalChance, 100}, {CriticalFactor, 1.5f}});
    ASSERT_TRUE(WaitForHit(imp));
    const float y = warrior.Position().y;
    Wait(0.05);
    // The critical hit doubles the power and the factor of 1.5 comes on top: 2 times 1.5 is 3.
    EXPECT_EQ(Lost(imp), 3 * Power);
    // The imp stands above the warrior, so being knocked back lowers the warrior's y.
    EXPECT_LT(warrior.Position().y, y - 0.03f);
    EXPECT_EQ(CountShown<EntityCriticalStrike>(), 1);
    EXPECT_EQ(CountShown<EntityKnockBackUnit>(), 1);
}

TEST_F(UnitDamageTest, AnUpgradeBoughtInSuperModeOutlastsIt) {
    Fighter& unit = Place(EnumUnit::Warrior, At(0, 0));
    unit.BeSuper(3, 1);
    unit.ChangeBattlingEffectValue(Attack, 1, 2);
    // Three from super mode times two from the upgrade. Afterwards the 2 must remain, so the end
    // of super mode may not restore the attack from before it.
    EXPECT_EQ(unit.Damage().f, 6 * Power);
    Fight(1.1f);
    EXPECT_EQ(unit.Damage().f, 2 * Power);
}

} // namespace
} // namespace Orbek
