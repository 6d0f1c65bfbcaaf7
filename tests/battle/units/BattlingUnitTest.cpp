/*
 * Checks how bonus tables change the plain values of a unit and what a unit takes over from its
 * data row. The tables passed to SetIncreaseData work one after another on the value left by the
 * one before, so their order decides the result. The first tests need no game data; the row test
 * does, because a unit's bomb range comes from the configuration.
 */
#include "battle/units/BattlingUnit.h"

#include "data/tables/ConfigKeys.h"
#include "data/tables/GameRows.h"
#include "support/DataTest.h"

namespace Orbek {
namespace {

using enum EnumEffectCalculateType;

float AttackAfter(std::initializer_list<const EffectDictionary*> tables) {
    BattlingUnit unit;
    unit.Attack = 10;
    unit.SetIncreaseData(tables);
    return unit.Attack;
}

// From 10, doubling and adding 5 gives 25, and the other order gives 30. Null tables and bonuses
// for other attributes are passed over. An assignment drops what came before it: 20 becomes 0,
// then 5.
TEST(BattlingUnitTest, BonusTablesApplyInOrder) {
    const EffectDictionary twice{{EnumEffectType::Attack, {2, Multi}}};
    const EffectDictionary plusFive{{EnumEffectType::Attack, {5, Add}}};
    const EffectDictionary zero{{EnumEffectType::Attack, {0, Assignment}}};
    const EffectDictionary unrelated{{EnumEffectType::MaxHealth, {3, Multi}}};

    EXPECT_EQ(AttackAfter({&twice, &plusFive}), 25);
    EXPECT_EQ(AttackAfter({&plusFive, nullptr, &unrelated, &twice}), 30);
    EXPECT_EQ(AttackAfter({&twice, &zero, &plusFive}), 5);
}

// The attack falls to 0; it neither keeps its 10 nor takes the 5.
TEST(BattlingUnitTest, ABonusOfAnUnknownKindLeavesNothing) {
    for (const int type : {0, 4}) {
        const EffectDictionary unknown{{EnumEffectType::Attack, {5, static_cast<EnumEffectCalculateType>(type)}}};
        EXPECT_EQ(AttackAfter({&unknown}), 0) << type;
    }
}

TEST(BattlingUnitTest, CountsAreTruncatedAndTheDrawnAttackSpeedStays) {
    const EffectDictionary bonuses{{EnumEffectType::MultishotCount, {1.9f, Add}},
                                   {EnumEffectType::AttackSpeed, {2, Multi}}};
    BattlingUnit unit;
    unit.AttackSpeed = unit.BaseAttackSpeed = 1;
    // The same table twice shows that counts are cut after each table: 1.9 becomes 1, then 2.9
    // becomes 2. Cutting once at the end would turn 3.8 into 3.
    unit.SetIncreaseData({&bonuses, &bonuses});

    EXPECT_EQ(unit.MultishotCount, 2);
    EXPECT_EQ(unit.AttackSpeed, 4);
    EXPECT_EQ(unit.BaseAttackSpeed, 1);
}

class BattlingUnitRowTest : public Data::DataTest {};

TEST_F(BattlingUnitRowTest, OnlyOwnUnitsStartWithTheConfiguredBombRange) {
    DREnemy bossRow;
    bossRow.IsBoss = 1;
    const BattlingUnit own{DRUnit{}};
    const BattlingUnit boss{bossRow};

    // Without this, a configured range of 0 would hide the difference from the boss.
    EXPECT_GT(own.BombArea, 0);
    EXPECT_EQ(own.BombArea, GameEntry::Config().GetFloat(ConfigKey::ArcherBombRange));
    EXPECT_FALSE(own.IsBoss);
    EXPECT_EQ(boss.BombArea, 0);
    EXPECT_TRUE(boss.IsBoss);
}

} // namespace
} // namespace Orbek
