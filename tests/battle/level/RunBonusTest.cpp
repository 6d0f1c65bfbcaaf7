/*
 * Checks how bonuses from four sources combine in a unit and how health bought in battle reaches
 * units already there. The tables live in the battle's run data and are applied when a unit is
 * created. Send takes that regular way, so the tables must be filled before it is called. Place
 * puts up fighters with the fixture's round values, which keeps the expected numbers simple.
 */
#include "support/DuelTest.h"

namespace Orbek {
namespace {

using enum EnumEffectType;
using enum EnumEffectCalculateType;

class RunBonusTest : public DuelTest {
protected:
    // Creation returns a serial id; the tick comes before the lookup so that the unit is on the
    // field by then.
    Fighter& Send(EnumUnit kind) {
        const int serialId = *Battle().CreateOurUnit(static_cast<int>(kind), false);
        Ticks(1);
        return *Ours().Find(serialId);
    }
};

TEST_F(RunBonusTest, TheWorkshopThenTheCardsThenResearchThenWhatWasBoughtInBattle) {
    // The member pointer lets one loop check different attributes. An empty effect leaves a value
    // as it is. Knockback shows the full chain for a warrior: 7 + 1 = 8, set to 20 by research,
    // times 1.5 is 30. The archer stops at 8.
    struct Case {
        EnumEffectType type;
        float BattlingUnit::*attribute;
        Effect workshop, card, research, bought;
        /// For a warrior, and for an archer, whom the research and the purchases for warriors leave out.
        float warrior, archer;
    };
    // Each attribute starts at 0. Together the cases tell every order of the four tables from the right one.
    const Case cases[] = {
        {CriticalChance, &BattlingUnit::CriticalChance, {2, Multi}, {5, Add}, {}, {}, 5, 5},
        {BlockDamage, &BattlingUnit::BlockDamage, {}, {3, Add}, {4, Multi}, {}, 12, 3},
        {DefensePercentage, &BattlingUnit::DefensePercentage, {}, {}, {6, Add}, {2, Multi}, 12, 0},
        {KnockbackChance, &BattlingUnit::KnockbackChance, {7, Add}, {1, Add}, {20, Assignment}, {1.5f, Multi}, 30, 8},
    };
    LevelBattlingData& run = Battle().levelBattlingData;
    // Whatever the profile brought into the run would otherwise mix with the values of the cases.
    run.workshopEffect.Clear();
    run.cardEffect.Clear();
    run.unitUpgradeEffect.Clear();
    run.battlingEffect.Clear();
    const int warriorId = static_cast<int>(EnumUnit::Warrior);
    for (const Case& c : cases) {
        run.workshopEffect[c.type] = c.workshop;
        run.cardEffect[c.type] = c.card;
        // Research and purchases are kept per unit id, unlike the workshop and the cards, which
        // apply to both kinds.
        run.unitUpgradeEffect[warriorId][c.type] = c.research;
        run.battlingEffect[warriorId][c.type] = c.bought;
    }

    const BattlingUnit& warrior = Send(EnumUnit::Warrior).UnitData();
    const BattlingUnit& archer = Send(EnumUnit::Archer).UnitData();
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(warrior.*c.attribute, c.warrior) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(archer.*c.attribute, c.archer) << static_cast<int>(c.type);
    }
}

TEST_F(RunBonusTest, MoreHealthBoughtInBattleRaisesTheHealthOfThoseOnTheField) {
    Fighter& hurt = Place(EnumUnit::Warrior, At(-1, 0));
    hurt.ReceiveDamage(BIorF(FullHealth / 2), false, nullptr);
    Fighter& fresh = Send(EnumUnit::Warrior);
    const float base = fresh.MaxHealth().f;
    Fighter& archer = Place(EnumUnit::Archer, At(1, 0));

    // The highest factor wins, so 2.5 after 3 changes nothing.
    for (const float factor : {2.0f, 3.0f, 2.5f}) {
        Fire<BattleUnitUpgradeEventArgs>(static_cast<int>(EnumUnit::Warrior), AttrUpgradeType::Health, factor);
        Ticks(1);
    }

    EXPECT_FLOAT_EQ(hurt.MaxHealth().f, 3 * FullHealth);
    EXPECT_FLOAT_EQ(hurt.UnitData().MaxHealth, 3 * FullHealth);
    // Health grows in proportion: half of the old maximum becomes half of the new one, 0.5 times
    // 3. Adding the gained maximum would give 2.5.
    EXPECT_FLOAT_EQ(hurt.Health().f, 1.5f * FullHealth);
    EXPECT_FLOAT_EQ(fresh.MaxHealth().f, 3 * base);
    EXPECT_FLOAT_EQ(fresh.Health().f, 3 * base);
    EXPECT_FLOAT_EQ(archer.MaxHealth().f, FullHealth);
    EXPECT_FLOAT_EQ(archer.Health().f, FullHealth);
    const Fighter& later = Send(EnumUnit::Warrior);
    EXPECT_FLOAT_EQ(later.MaxHealth().f, 3 * base);
    EXPECT_FLOAT_EQ(later.Health().f, 3 * base);
}

} // namespace
} // namespace Orbek
