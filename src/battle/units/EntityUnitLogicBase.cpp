/*
 * Carries a fighter through its time on the field. OnInit finds the parts that outlast a showing;
 * OnShow takes the figures from the record, resets the timers and starts the attack states, and
 * OnHide ends them. In between, OnUpdate runs the timers and the regeneration, while OnPhysicsStep
 * turns the unit towards its target and walks it there. Timers and animations reach the attack
 * states through stateToggles, and speedUpRate scales the timers, the walking and the animation.
 */
#include "battle/units/EntityUnitLogicBase.h"

#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/UnitStates.h"
#include "core/startup/GameEntry.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "framework/fsm/FsmManager.h"

namespace Orbek {
namespace {

/// Counts a running timer down, and stops it and says so when it is over.
bool RunsOut(bool& running, float& secondsLeft, float seconds) {
    if (!running)
        return false;
    secondsLeft -= seconds;
    // Zero counts as over. With 0.05 seconds left, a tick of 0.1 stops the timer and returns true;
    // the next call returns at the first test, so what the caller does at the end happens once.
    running = secondsLeft > 0;
    return !running;
}

} // namespace

void EntityUnitLogicBase::OnInit() {
    BattleEntity::OnInit();
    Node& node = GetNode();
    view.Bind(node);
    beHitPoint = node.Find("unit_preference/be_hit_point");
    rig = node.GetComponent<RigidBody>();
    rig->SetListener(this);
    if (SkeletonRenderer* skeleton = view.Skeleton()) {
        skeleton->onEvent.Connect(WhileAlive(), std::bind_front(&EntityUnitLogicBase::OnUnitEvent, this));
        skeleton->onComplete.Connect(WhileAlive(),
                                     std::bind_front(&EntityUnitLogicBase::OnUnitAnimationComplete, this));
    }
}

void EntityUnitLogicBase::OnShow(Reference* userData) {
    EntityLogicEx::OnShow(userData);
    record = DataAs<EntityDataUnit>();
    if (!record) {
        Log::Error("Entity enemy '{0}' entity data invaild.", Id());
        // Zero health makes IsAlive false, and the unit neither joins the battle nor gets a state
        // machine.
        health = {};
        return;
    }
    JoinBattle(*record->LevelControl);

    GetNode().SetLocalScale(UnitData().Scale);
    GetNode().SetWorldPosition(record->Position - view.PivotOffset());
    view.Reset({0, IsEnemy() ? -1 : 1});
    OnSpeedChanged();
    MeasureBody();

    // Must come before InUnrivaled below, whose flag it would wipe out.
    status = {};
    stateToggles = {};
    damage = BIorF(UnitData().Attack);
    maxHealth = BIorF(UnitData().MaxHealth);
    SetHealth(record->IsResurrection ? maxHealth / BIorF(2) : maxHealth);
    if (record->IsResurrection)
        InUnrivaled(record->UnrivaledTime);
    ArmSpecialEffects();

    fsm = &GameEntry::Fsm()
               .CreateFsm<EntityUnitLogicBase, UnitPrepareState, UnitAnticipationState, UnitStrikeState,
                          UnitRecoveryState, UnitAttackIntervalState>(*this);
    // Started last, so the first state finds the figures and timers in place.
    fsm->Start<UnitPrepareState>();
}

void EntityUnitLogicBase::OnHide(bool) {
    targetEntity = {};
    if (fsm)
        GameEntry::Fsm().DestroyFsm(*std::exchange(fsm, nullptr));
}

void EntityUnitLogicBase::MeasureBody() {
    const float scale = UnitData().Scale;
    halfBox = Vec2(0.0f);
    ignoreBodyDistance = 0;
    if (const auto* circle = GetNode().Find<CircleCollider>("unit_collider")) {
        ignoreBodyDistance = circle->Radius() * scale;
    } else if (const auto* box = GetNode().Find<BoxCollider>("unit_collider")) {
        halfBox = box->Size() * scale / 2.0f;
        // The radius reaches the corners of a square box: a scaled width of 2 gives 1 * 1.414. The
        // height does not count.
        ignoreBodyDistance = halfBox.x * std::numbers::sqrt2_v<float>;
    }
}

void EntityUnitLogicBase::ArmSpecialEffects() {
    using Unit = EntityUnitLogicBase;
    const BattlingUnit& data = UnitData();
    specialEffectCDTimes = {
        {data.ShieldCD, [](Unit& unit) { unit.OpenShield(); }},
        {data.BombCDTime, [](Unit& unit) { unit.status.bombReady = true; }},
        {data.StunCD, [](Unit& unit) { unit.status.stunReady = true; }},
        {data.PoisonCD, [](Unit& unit) { unit.status.poisonReady = true; }},
        {data.TeamHealCD, [](Unit& unit) { unit.TeamHeal(); }},
    };
    // An effect without a period would otherwise go off in every tick, as its timer restarts at
    // zero.
    std::erase_if(specialEffectCDTimes, [](const SpecialEffectTimer& timer) { return timer.period <= 0; });
}

void EntityUnitLogicBase::OnSpeedChanged() {
    if (SkeletonRenderer* skeleton = view.Skeleton())
        skeleton->SetTimeScale(speedUpRate);
}

void EntityUnitLogicBase::OnUpdate(float elapseSeconds, float) {
    // Runs before the pause test and in unscaled time, so a flash goes on during a pause.
    view.UpdateFlash(elapseSeconds);
    if (IsPause())
        return;
    const float seconds = speedUpRate * elapseSeconds;
    UpdateTimers(seconds);
    HealSelf(seconds);
}

void EntityUnitLogicBase::UpdateTimers(float seconds) {
    if (RunsOut(status.inStun, status.stunLastTime, seconds))
        view.ShowStun(false);
    if (RunsOut(status.inStrike, status.strikeDuration, seconds))
        stateToggles.Recovery2Prepare = true;
    for (SpecialEffectTimer& timer : specialEffectCDTimes) {
        timer.remaining -= seconds;
        if (timer.remaining <= 0) {
            timer.remaining = timer.period;
            timer.action(*this);
        }
    }
    if (RunsOut(status.inUnrivaled, status.unrivaledLastTime, seconds))
        view.ShowInvulnerable(false);
    if (RunsOut(status.inSuper, status.superLastTime, seconds)) {
        // Taken from Attack, which upgrades keep current: with Attack 10 and a rate of 3, an
        // upgrade by 1.2 makes the damage 36, and it falls to 12 here.
        damage = BIorF(UnitData().Attack);
        view.ShowSuper(false);
    }
}

void EntityUnitLogicBase::OpenShield() {
    status.hasShield = true;
    view.ShowShield(true);
}

void EntityUnitLogicBase::TeamHeal() {
    Level().HealAllTeam(IsEnemy(), damage * BIorF(1 + UnitData().TeamHealPower / 100));
}

void EntityUnitLogicBase::InUnrivaled(float unrivaledTime) {
    status.inUnrivaled = true;
    status.unrivaledLastTime = unrivaledTime;
    view.ShowInvulnerable(true);
}

void EntityUnitLogicBase::BeSuper(float upgradeRate, float lastTime) {
    status.inSuper = true;
    status.superLastTime = lastTime;
    // Based on Attack rather than on the current damage, so a second call does not multiply the
    // first.
    damage = BIorF(UnitData().Attack * upgradeRate);
    view.ShowSuper(true);
}

void EntityUnitLogicBase::ChangeBattlingEffectValue(EnumEffectType effectType, float oldValue, float newValue) {
    // oldValue must not be zero.
    const float ratio = newValue / oldValue;
    BattlingUnit& data = UnitData();
    if (effectType == EnumEffectType::AttackSpeed) {
        data.AttackSpeed *= ratio;
    } else if (effectType == EnumEffectType::MaxHealth) {
        data.MaxHealth *= ratio;
        maxHealth *= BIorF(ratio);
        // With maxHealth raised first, the share of health stays the same: at a ratio of 1.2, 50
        // of 100 becomes 60 of 120.
        SetHealth(health * BIorF(ratio));
    } else if (effectType == EnumEffectType::Attack) {
        data.Attack *= ratio;
        damage *= BIorF(ratio);
    }
}

void EntityUnitLogicBase::Teleport(Vec2 position) {
    GetNode().SetWorldPosition(position);
    rig->SetVelocity(Vec2(0.0f));
}

void EntityUnitLogicBase::OnPhysicsStep(float seconds) {
    if (!InBattle() || UnitData().CharacterType == BattlingUnit::Obstacle)
        return;
    StayOnField();
    if (!Pursue(seconds))
        rig->SetVelocity(Vec2(0.0f));
}

/// A crowd can squeeze a unit through the edge, beyond which nobody could reach it and the level would never end.
void EntityUnitLogicBase::StayOnField() {
    const Rect& field = Level().Field().Bounds();
    const UnitBody& self = Body();
    // The clamp keeps a whole radius inside: in a field from 0 to 10, a centre at 10.3 with radius
    // 0.5 goes to 9.5.
    if (!field.Empty() && !field.Contains(self.center))
        Teleport(glm::clamp(self.center, field.min + self.radius, field.max - self.radius));
}

bool EntityUnitLogicBase::Pursue(float seconds) {
    const EntityUnitLogicBase* target = Target();
    if (IsPause() || status.inStun || !target)
        return false;
    const BattlingUnit& data = UnitData();
    const Vec2 direction = Direction(target->Body().center - Body().center);
    view.TurnTowards(direction, seconds * 360 * data.RotateSpeed);
    // A boss turns towards its target but is not walked from here.
    if (data.IsBoss)
        return true;
    // Only the prepare state walks. In the others a StandsToAttack unit is stopped, while the rest
    // keep the velocity they have.
    if (!fsm->IsIn<UnitPrepareState>())
        return data.CharacterType != BattlingUnit::StandsToAttack;
    Walk(direction, seconds);
    return true;
}

void EntityUnitLogicBase::Walk(Vec2 direction, float seconds) {
    const float currentSpeed = UnitData().MoveSpeed * speedUpRate;
    // At or above the speed limit the velocity is cut back along its own direction. Below it the
    // force adds the full speed within one step: mass 2, speed 3 and 0.02 seconds give 300, which
    // changes the velocity by 300 * 0.02 / 2 = 3.
    if (const Vec2 velocity = rig->Velocity(); glm::length(velocity) >= currentSpeed)
        rig->SetVelocity(Direction(velocity) * currentSpeed);
    else
        rig->AddForce(direction * currentSpeed * rig->Mass() / seconds);
}

} // namespace Orbek
