#include "battle/units/BattlingUnit.h"

#include <gtest/gtest.h>

namespace Orbek {
namespace {

using enum EnumEffectCalculateType;

float AttackAfter(std::initializer_list<const EffectDictionary*> tables) {
    BattlingUnit unit;
    unit.Attack = 10;
    unit.SetIncreaseData(tables);
    return unit.Attack;
}

TEST(BattlingUnitTest, BonusTablesApplyInOrder) {
    const EffectDictionary twice{{EnumEffectType::Attack, {2, Multi}}};
    const EffectDictionary plusFive{{EnumEffectType::Attack, {5, Add}}};
    const EffectDictionary zero{{EnumEffectType::Attack, {0, Assignment}}};
    const EffectDictionary unrelated{{EnumEffectType::MaxHealth, {3, Multi}}};

    EXPECT_EQ(AttackAfter({&twice, &plusFive}), 25);
    EXPECT_EQ(AttackAfter({&plusFive, nullptr, &unrelated, &twice}), 30);
    EXPECT_EQ(AttackAfter({&twice, &zero, &plusFive}), 5);
}

TEST(BattlingUnitTest, CountsAreTruncatedAndTheDrawnAttackSpeedStays) {
    const EffectDictionary bonuses{{EnumEffectType::MultishotCount, {1.9f, Add}},
                                   {EnumEffectType::AttackSpeed, {2, Multi}}};
    BattlingUnit unit;
    unit.AttackSpeed = unit.BaseAttackSpeed = 1;
    unit.SetIncreaseData({&bonuses, &bonuses});

    EXPECT_EQ(unit.MultishotCount, 2);
    EXPECT_EQ(unit.AttackSpeed, 4);
    EXPECT_EQ(unit.BaseAttackSpeed, 1);
}

} // namespace
} // namespace Orbek
