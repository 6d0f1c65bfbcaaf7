#pragma once

#include "battle/units/BattleEntity.h"
#include "battle/units/EntityDataUnit.h"
#include "battle/units/UnitBody.h"
#include "battle/units/UnitView.h"
#include "core/util/BIorF.h"
#include "data/Enums.h"
#include "engine/physics/RigidBody.h"

namespace Orbek {

template <class Owner>
class Fsm;

/// Set by a unit's animations and timers, used up by its attack states.
struct UnitFsmStateToggles {
    bool Strike2Recovery = false;
    bool Anticipation2Strike = false;
    bool Recovery2Prepare = false;
};

/// The damage of one hit, after the critical roll.
struct Blow {
    BIorF damage;
    bool isCritical = false;
};

/// Every fighter on the field: own units, enemies, bosses and bricks. It walks up to its target, runs the attack cycle
/// of `UnitStates.h`, takes hits and dies. What an attack does is up to each kind.
class EntityUnitLogicBase : public BattleEntity, private TriggerListener {
public:
    // These hold from the showing until the update after the hiding.
    const EntityDataUnit& Record() const { return *record; }
    BattlingUnit& UnitData() const { return *record->UnitData; }
    bool IsEnemy() const { return record->IsEnemy; }

    Vec2 Position() const { return GetNode().WorldPosition(); }
    UnitBody Body() const { return {beHitPoint->WorldPosition(), ignoreBodyDistance, halfBox}; }
    /// Puts the unit somewhere else, at rest.
    void Teleport(Vec2 position);

    const BIorF& Health() const { return health; }
    const BIorF& MaxHealth() const { return maxHealth; }
    /// Of one hit.
    const BIorF& Damage() const { return damage; }
    float GetCurrentHealthRate() const { return (health / maxHealth).f; }
    /// False from the killing blow on, a moment before the unit leaves the field.
    bool IsAlive() const { return health.f > 0; }
    bool IsStunned() const { return status.inStun; }
    /// Null when there is none, or it has left the field.
    EntityUnitLogicBase* Target() const { return targetEntity.Get(); }

    /// `sourceEntity` is the attacker in a melee, who may be knocked back.
    void ReceiveDamage(const BIorF& damageValue, bool isCritical, EntityUnitLogicBase* sourceEntity);
    /// The critical roll of an attack on this unit, with its effect.
    Blow RollCritical(const BattlingUnit& attacker, const BIorF& attack);
    /// Takes `poisonRate` percent of the maximum health, past every protection.
    void BePoison(float poisonRate);
    void BeHealed(const BIorF& healValue);
    void InStun(float stunDuration);
    void BeSuper(float upgradeRate, float lastTime);
    /// Follows an upgrade bought in battle, which took a factor from `oldValue` to `newValue`.
    void ChangeBattlingEffectValue(EnumEffectType effectType, float oldValue, float newValue);

protected:
    friend class UnitPrepareState;
    friend class UnitAnticipationState;
    friend class UnitStrikeState;
    friend class UnitRecoveryState;

    /// All that starts afresh with each showing.
    struct Status {
        bool inStrike = false;
        float strikeDuration = 0;
        bool hasShield = false;
        bool bombReady = false;
        bool stunReady = false;
        bool poisonReady = false;
        bool inStun = false;
        float stunLastTime = 0;
        bool inUnrivaled = false;
        float unrivaledLastTime = 0;
        bool inSuper = false;
        float superLastTime = 0;
    };

    void OnInit() override;
    void OnShow(Reference* userData) override;
    void OnHide(bool isShutdown) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnPhysicsStep(float seconds) override;
    void OnSpeedChanged() override;

    virtual void UpdateTargetEntity();
    virtual void PlayMove();
    virtual void PlayAnticipation() {}
    virtual void PlayStrike() {}
    virtual void StopStrike();
    /// Disarms the strike timer until the next wind-up.
    void ResetStrikeAction() { status.inStrike = false; }
    virtual void PlayRecovery() {}
    /// The moment in the attack animation at which the blow lands or the shot leaves.
    virtual void OnAttackEvent() {}
    virtual void OnUnitAnimationComplete(const Animation& animation);

    void SetTarget(EntityUnitLogicBase* target);
    /// 0 without a target.
    float GapToTarget() const;
    bool IsTargetInRange() const;
    /// How much faster than drawn the attack animations run.
    float AttackRateScale() const;
    /// A figure that has no wind-up goes straight on to the strike.
    void PlayWindUp(float timeScale);
    /// Tells the card skills, if this is an own unit.
    void CountAttack();
    /// Uses up a waiting stun charge on `victim`.
    void StunIfReady(EntityUnitLogicBase& victim);
    /// Passes a share of a melee hit on to the opponents within `range` of `victim`.
    void Splash(EntityUnitLogicBase& victim, const BIorF& dealt, float range);

    UnitView view;
    Status status;
    UnitFsmStateToggles stateToggles;
    /// Since the unit last began to prepare.
    int atkEventCount = 0;

private:
    /// A research skill that comes round again and again.
    struct SpecialEffectTimer {
        float period = 0;
        void (*action)(EntityUnitLogicBase&) = nullptr;
        float remaining = period;
    };

    void OnUnitEvent(const Animation& animation, const std::string& eventName);
    void MeasureBody();
    void ArmSpecialEffects();
    void UpdateTimers(float seconds);
    void OpenShield();
    void TeamHeal();
    void InUnrivaled(float unrivaledTime);
    /// Whether the unit goes on with the velocity it has.
    bool Pursue(float seconds);
    void Walk(Vec2 direction, float seconds);
    void StayOnField();

    void OnTriggerBegin(const TriggerContact& contact) override;
    void OnTriggerStay(const TriggerContact& contact) override;
    BIorF Mitigate(BIorF amount);
    void KnockBack(EntityUnitLogicBase& attacker);
    void SetHealth(const BIorF& value);
    void HealSelf(float timeDelta);
    void UnitDie(bool dieWithCritical);
    void LeaveField(bool dieWithCritical);
    void DropFood();
    void DropCoins(bool dieWithCritical);

    const EntityDataUnit* record = nullptr;
    Fsm<EntityUnitLogicBase>* fsm = nullptr;
    Handle<EntityUnitLogicBase> targetEntity;
    RigidBody* rig = nullptr;
    const Node* beHitPoint = nullptr;
    float ignoreBodyDistance = 0;
    Vec2 halfBox{0.0f};
    BIorF damage;
    BIorF maxHealth;
    BIorF health;
    /// Only those that the unit has researched.
    std::vector<SpecialEffectTimer> specialEffectCDTimes;
};

} // namespace Orbek
