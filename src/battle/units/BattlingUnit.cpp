#include "battle/units/BattlingUnit.h"

#include "core/startup/GameEntry.h"
#include "data/tables/ConfigKeys.h"
#include "data/tables/GameRows.h"
#include "framework/config/ConfigManager.h"

namespace Orbek {
namespace {

template <class Row>
void CopyRow(const Row& row, BattlingUnit& unit) {
    unit.UnitId = row.Id;
    unit.Attack = row.BasePower;
    unit.MaxHealth = row.BaseHealth;
    unit.MoveSpeed = row.MoveSpeed;
    unit.BaseAttackSpeed = row.BaseAttackSpeed;
    unit.AttackSpeed = row.BaseAttackSpeed;
    unit.AttackRange = row.AttackDistance;
    unit.RotateSpeed = row.RotateSpeed;
    unit.ProjectileSpeed = static_cast<float>(row.ProjectileSpeed);
    unit.AreaDamageRadius = row.AreaDamageRadius;
    unit.CharacterType = row.CharacterType;
    unit.EntityId = row.EntityId;
    unit.BallisticEntityId = row.BallisticEntityId;
    unit.FireSoundId = row.FireSoundId;
    unit.HitSoundID = row.HitSoundID;
    unit.Scale = row.Scale;
}

template <class Value>
struct Attribute {
    EnumEffectType key;
    Value BattlingUnit::*field;
};

constexpr Attribute<float> Amounts[] = {
    {EnumEffectType::Attack, &BattlingUnit::Attack},
    {EnumEffectType::MaxHealth, &BattlingUnit::MaxHealth},
    {EnumEffectType::MoveSpeed, &BattlingUnit::MoveSpeed},
    {EnumEffectType::AttackSpeed, &BattlingUnit::AttackSpeed},
    {EnumEffectType::AttackRange, &BattlingUnit::AttackRange},
    {EnumEffectType::ProjectileSpeed, &BattlingUnit::ProjectileSpeed},
    {EnumEffectType::AreaDamageRadius, &BattlingUnit::AreaDamageRadius},
    {EnumEffectType::CriticalChance, &BattlingUnit::CriticalChance},
    {EnumEffectType::CriticalFactor, &BattlingUnit::CriticalFactor},
    {EnumEffectType::RicochetChance, &BattlingUnit::RicochetChance},
    {EnumEffectType::MultishotChance, &BattlingUnit::MultishotChance},
    {EnumEffectType::HealthRegen, &BattlingUnit::HealthRegen},
    {EnumEffectType::DefensePercentage, &BattlingUnit::DefensePercentage},
    {EnumEffectType::BlockDamage, &BattlingUnit::BlockDamage},
    {EnumEffectType::KnockbackChance, &BattlingUnit::KnockbackChance},
    {EnumEffectType::KnockbackForce, &BattlingUnit::KnockbackForce},
    {EnumEffectType::ReviveChance, &BattlingUnit::ReviveChance},
    {EnumEffectType::SplashDamage, &BattlingUnit::SplashDamage},
    {EnumEffectType::ResearchShieldCD, &BattlingUnit::ShieldCD},
    {EnumEffectType::ResearchShieldRate, &BattlingUnit::ShieldRate},
    {EnumEffectType::ResearchBombCD, &BattlingUnit::BombCDTime},
    {EnumEffectType::ResearchBombArea, &BattlingUnit::BombArea},
    {EnumEffectType::ResearchBombDamage, &BattlingUnit::BombDamage},
    {EnumEffectType::ResearchStunCD, &BattlingUnit::StunCD},
    {EnumEffectType::ResearchStunDuration, &BattlingUnit::StunDuration},
    {EnumEffectType::ResearchPoisonCD, &BattlingUnit::PoisonCD},
    {EnumEffectType::ResearchPoisonDamage, &BattlingUnit::PoisonDamage},
    {EnumEffectType::ResearchTeamHealCD, &BattlingUnit::TeamHealCD},
    {EnumEffectType::ResearchTeamHealPower, &BattlingUnit::TeamHealPower},
};

constexpr Attribute<int> Counts[] = {
    {EnumEffectType::RicochetCount, &BattlingUnit::RicochetCount},
    {EnumEffectType::MultishotCount, &BattlingUnit::MultishotCount},
};

template <class Value, std::size_t Size>
void Fold(const EffectDictionary& table, const Attribute<Value> (&attributes)[Size], BattlingUnit& unit) {
    for (const auto& [key, field] : attributes) {
        if (const Effect* effect = table.Find(key))
            unit.*field = static_cast<Value>(BattlingUnit::CalculateValue(static_cast<float>(unit.*field), *effect));
    }
}

} // namespace

const OrderedMap<AttrUpgradeType, EnumEffectType> BattlingUnit::attrUpgradeType2EffectType{
    {AttrUpgradeType::Power, EnumEffectType::Attack},
    {AttrUpgradeType::Health, EnumEffectType::MaxHealth},
    {AttrUpgradeType::AtkSpeed, EnumEffectType::AttackSpeed},
};

BattlingUnit::BattlingUnit(const DRUnit& unitData)
    : BombArea(GameEntry::Config().GetFloat(ConfigKey::ArcherBombRange)) {
    CopyRow(unitData, *this);
}

BattlingUnit::BattlingUnit(const DREnemy& enemyData) : IsBoss(enemyData.IsBoss == 1) {
    CopyRow(enemyData, *this);
}

void BattlingUnit::SetIncreaseData(std::initializer_list<const EffectDictionary*> allUnitEffect) {
    for (const EffectDictionary* table : allUnitEffect) {
        if (!table)
            continue;
        Fold(*table, Amounts, *this);
        Fold(*table, Counts, *this);
    }
}

float BattlingUnit::CalculateValue(float sourceValue, Effect cal) {
    switch (cal.type) {
    case EnumEffectCalculateType::Add:
        return sourceValue + cal.value;
    case EnumEffectCalculateType::Multi:
        return sourceValue * cal.value;
    case EnumEffectCalculateType::Assignment:
        return cal.value;
    }
    return 0;
}

} // namespace Orbek
