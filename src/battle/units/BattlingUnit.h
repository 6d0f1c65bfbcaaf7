#pragma once

#include "core/events/GameEnums.h"
#include "data/profile/Effect.h"

#include <initializer_list>

namespace Orbek {

struct DREnemy;
struct DRUnit;

/// The attributes of one fighter: its table row with the run's bonuses folded in.
/// Chances and rates are percentages and periods are seconds; a period of 0 never comes round.
struct BattlingUnit {
    /// Values of `CharacterType`.
    static constexpr int StandsToAttack = 1;
    static constexpr int Obstacle = 2;

    /// The attribute that an upgrade bought with food raises; one more unit raises none.
    static const OrderedMap<AttrUpgradeType, EnumEffectType> attrUpgradeType2EffectType;

    BattlingUnit() = default;
    explicit BattlingUnit(const DRUnit& unitData);
    explicit BattlingUnit(const DREnemy& enemyData);

    /// Applies the tables one after the other, so a later factor scales what the earlier ones made. Skips null.
    void SetIncreaseData(std::initializer_list<const EffectDictionary*> allUnitEffect);

    /// The one rule by which a bonus changes a value.
    static float CalculateValue(float sourceValue, Effect cal);

    int UnitId = 0;
    float Attack = 0;
    float MaxHealth = 0;
    float MoveSpeed = 0;
    /// The attacks per second that the animations are drawn for.
    float BaseAttackSpeed = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;
    float RotateSpeed = 0;
    float ProjectileSpeed = 0;
    float AreaDamageRadius = 0;
    float CriticalChance = 0;
    float CriticalFactor = 1;
    float RicochetChance = 0;
    int RicochetCount = 0;
    float MultishotChance = 0;
    int MultishotCount = 0;
    float HealthRegen = 0;
    float DefensePercentage = 0;
    float BlockDamage = 0;
    float KnockbackChance = 0;
    float KnockbackForce = 1;
    float ReviveChance = 0;
    float SplashDamage = 0;
    float ShieldCD = 0;
    float ShieldRate = 0;
    float BombCDTime = 0;
    float BombArea = 0;
    float BombDamage = 0;
    float StunCD = 0;
    float StunDuration = 0;
    float PoisonCD = 0;
    float PoisonDamage = 0;
    float TeamHealCD = 0;
    float TeamHealPower = 0;
    int CharacterType = 0;
    bool IsBoss = false;
    int EntityId = 0;
    int BallisticEntityId = 0;
    int FireSoundId = 0;
    int HitSoundID = 0;
    float Scale = 1;
};

} // namespace Orbek
