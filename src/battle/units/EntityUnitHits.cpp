/*
 * Turns physics contacts into hits, keeps the health, and turns a death into its rewards. A
 * contact is matched by its trigger's tag to the attacking entity, whose Touch is given this unit,
 * and damage comes in through ReceiveDamage. Harm and healing both go through SetHealth, which
 * does not act on a death: the methods that do harm test IsAlive afterwards and call UnitDie. That
 * either revives the unit or, after a short delay, has LeaveField drop the rewards and remove it.
 */
#include "battle/effects/EntityBallisticObject.h"
#include "battle/effects/EntityDeathRay.h"
#include "battle/effects/EntityInferno.h"
#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitBlade.h"
#include "battle/units/EntityUnitPendulum.h"
#include "core/events/BattleEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/balance/NumericalValueUtility.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"

// How a fighter takes harm and help, and how it dies.
namespace Orbek {
namespace {

constexpr float KnockBackForce = 250;
constexpr float DeathDelay = 0.02f;
constexpr Effect Unchanged{1, EnumEffectCalculateType::Multi};

/// The entity that a trigger with this tag is part of; null for any other trigger.
template <class Attacker>
Attacker* AttackerBehind(const TriggerContact& contact, std::string_view tag) {
    const Node& node = contact.trigger.GetNode();
    return node.Tag() == tag ? node.GetComponentInParents<Attacker>() : nullptr;
}

float WithBonus(float value, const EffectDictionary& effects, EnumEffectType type, Effect fallback = Unchanged) {
    return BattlingUnit::CalculateValue(value, effects.ValueOr(type, fallback));
}

} // namespace

// Which side a blade, an arm or a card skill can touch is a matter of the physics layers.
void EntityUnitLogicBase::OnTriggerBegin(const TriggerContact& contact) {
    if (!InBattle())
        return;
    // A first contact that fits none of these tags goes on to OnTriggerStay, so a pendulum can hit
    // on the first touch too.
    if (auto* shot = AttackerBehind<EntityBallisticObject>(contact, "UnitBallistic"))
        shot->Touch(*this, contact.position);
    else if (auto* blade = AttackerBehind<EntityUnitBlade>(contact, "UnitBlade"))
        blade->Touch(*this);
    else if (auto* ray = AttackerBehind<EntityDeathRay>(contact, "DeathRay"))
        ray->Touch(*this);
    else if (auto* inferno = AttackerBehind<EntityInferno>(contact, "Inferno"))
        inferno->Touch(*this);
    else
        OnTriggerStay(contact);
}

// Everything else hits once for each contact.
void EntityUnitLogicBase::OnTriggerStay(const TriggerContact& contact) {
    if (auto* pendulum = AttackerBehind<EntityUnitPendulum>(contact, "UnitPendulum"); pendulum && InBattle())
        pendulum->Touch(*this);
}

// Called on the victim, so the critical effect appears where the hit lands. The factor comes on
// top of a doubling: an attack of 100 with a CriticalFactor of 1.5 gives 100 * 2 * 1.5 = 300.
Blow EntityUnitLogicBase::RollCritical(const BattlingUnit& attacker, const BIorF& attack) {
    if (!Random::Roll(attacker.CriticalChance))
        return {attack, false};
    Level().CreateCriticalStrikeEntity(Position());
    return {attack * BIorF(2) * BIorF(attacker.CriticalFactor), true};
}

void EntityUnitLogicBase::ReceiveDamage(const BIorF& damageValue, bool isCritical, EntityUnitLogicBase* sourceEntity) {
    // A killed unit stays on the field for DeathDelay; without this test a second hit in that time
    // would call UnitDie again and could pay the rewards twice.
    if (!IsAlive())
        return;
    // Invulnerability only sets the amount to zero; Mitigate still runs, so such a hit uses up a
    // shield.
    SetHealth(health - Mitigate(status.inUnrivaled ? BIorF() : damageValue));
    if (!IsAlive()) {
        UnitDie(isCritical);
        return;
    }
    if (!status.inUnrivaled && view.Skeleton())
        view.Flash();
    else
        view.Shake();
    if (sourceEntity && Random::Roll(UnitData().KnockbackChance))
        KnockBack(*sourceEntity);
}

// The percentage comes off first, then the flat block, and the shield takes its share of the rest:
// 100 with 20 defence, 10 block and a shield rate of 50 gives 80, 70 and then 35.
BIorF EntityUnitLogicBase::Mitigate(BIorF amount) {
    const BattlingUnit& data = UnitData();
    amount = amount * BIorF(1 - data.DefensePercentage / 100) - BIorF(data.BlockDamage);
    if (std::exchange(status.hasShield, false)) {
        view.ShowShield(false);
        amount *= BIorF(1 - data.ShieldRate / 100);
    }
    // A block larger than the hit leaves a negative amount, which would heal the unit when
    // ReceiveDamage subtracts it.
    return amount.f < 0 ? BIorF() : amount;
}

void EntityUnitLogicBase::KnockBack(EntityUnitLogicBase& attacker) {
    const Vec2 away = Direction(attacker.Body().center - Body().center);
    // The attacker is the one pushed, by the KnockbackForce of the unit it hit.
    attacker.rig->AddForce(away * KnockBackForce * UnitData().KnockbackForce);
    Level().CreateKnockBackEntity(Position(), SignedAngle({0, 1}, away));
}

void EntityUnitLogicBase::BePoison(float poisonRate) {
    if (!IsAlive())
        return;
    SetHealth(health - maxHealth * BIorF(poisonRate / 100));
    if (!IsAlive())
        UnitDie(false);
}

void EntityUnitLogicBase::InStun(float stunDuration) {
    status.inStun = true;
    status.stunLastTime = stunDuration;
    // A toggle set before the stun would otherwise still move the attack cycle on.
    stateToggles = {};
    view.ShowStun(true);
    // An attack that played on would still strike, and its end would cut the next wind-up short.
    if (SkeletonRenderer* skeleton = view.Skeleton(); skeleton && skeleton->Current() != view.moves.move)
        skeleton->ClearState();
}

void EntityUnitLogicBase::BeHealed(const BIorF& healValue) {
    // A unit waiting out DeathDelay must not be healed above zero, or LeaveField would remove a
    // living unit.
    if (!IsAlive())
        return;
    SetHealth(health + healValue);
    view.PlayHeal();
}

void EntityUnitLogicBase::HealSelf(float timeDelta) {
    if (UnitData().HealthRegen == 0 || !IsAlive())
        return;
    // HealthRegen is a percentage of the maximum per second of battle time: 2 with a maximum of
    // 500 over 0.1 seconds gives 1.
    if (GetCurrentHealthRate() < 1)
        SetHealth(health + maxHealth * BIorF(UnitData().HealthRegen * timeDelta / 100));
    view.ShowRegeneration(GetCurrentHealthRate() < 1);
}

void EntityUnitLogicBase::SetHealth(const BIorF& value) {
    // Only the upper end is limited; zero or less is kept and means dead. maxHealth must be up to
    // date before this runs.
    health = (value - maxHealth).f > 0 ? maxHealth : value;
    // The display keeps its last number through the moment between the killing blow and the death.
    if (IsAlive())
        view.SetHealthPreference(health, GetCurrentHealthRate());
}

void EntityUnitLogicBase::UnitDie(bool dieWithCritical) {
    // Each killing blow rolls anew, so a unit can revive more than once, each time with full
    // health.
    if (Random::Roll(UnitData().ReviveChance)) {
        SetHealth(maxHealth);
        view.PlayRevive();
        SoundExtension::PlaySound(EnumSound::Revive);
        return;
    }
    Tween::Wait(DeathDelay).Then([this, dieWithCritical] { LeaveField(dieWithCritical); }).Play(WhileShown());
}

void EntityUnitLogicBase::LeaveField(bool dieWithCritical) {
    Pause();
    Level().CreateDeathUnitEntity(Body().center);
    if (IsEnemy()) {
        DropFood();
        SoundExtension::PlaySound(EnumSound::Enemy_death);
        if (Level().levelInitData.currentLevelType == LevelType::MainLine)
            DropCoins(dieWithCritical);
    }
    Level().RemoveUnit(Id(), IsEnemy());
}

void EntityUnitLogicBase::DropFood() {
    const LevelBattlingData& run = Level().levelBattlingData;
    const float factor = WithBonus(WithBonus(1, run.workshopEffect, EnumEffectType::CashPerKill), run.cardEffect,
                                   EnumEffectType::AllMeat);
    GameEntry::Event().Fire<FoodDropEventArgs>(this, maxHealth * BIorF(factor), Position());
}

void EntityUnitLogicBase::DropCoins(bool dieWithCritical) {
    const LevelBattlingData& run = Level().levelBattlingData;
    float coins = WithBonus(1, run.workshopEffect, EnumEffectType::CoinsPerKill) *
                  NumericalValueUtility::EpisodeCrown(Level().levelInitData.currentMainLineEpisode) *
                  WithBonus(1, run.cardEffect, EnumEffectType::AllCoin) * NumericalValueUtility::PackCoinFactor;
    const float extraShare = dieWithCritical ? WithBonus(0, run.cardEffect, EnumEffectType::CriticalCoin, {}) / 100 : 0;
    if (extraShare != 0) {
        // The extra part gets its own coin entity, while the event below carries the whole sum: 10
        // coins with a share of 0.5 give 5 here and 15 there.
        Level().CreateCoinDropEntity(Position(), BIorF(coins * extraShare));
        coins *= 1 + extraShare;
    }
    GameEntry::Event().Fire<CoinDropEventArgs>(this, BIorF(coins), Position());
}

} // namespace Orbek
