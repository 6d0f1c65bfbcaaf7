#include "battle/effects/EffectRecords.h"
#include "battle/effects/EntityDataBallisticObject.h"
#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"

// What the attacks of all kinds of fighter have in common.
namespace Orbek {

void EntityUnitLogicBase::UpdateTargetEntity() {
    const bool fights = UnitData().CharacterType != BattlingUnit::Obstacle;
    SetTarget(fights ? Level().FindNearestEntity(*this, IsEnemy()) : nullptr);
}

void EntityUnitLogicBase::SetTarget(EntityUnitLogicBase* target) {
    if (target != Target())
        targetEntity = target ? Handle(*target, target->WhileShown()) : Handle<EntityUnitLogicBase>();
}

float EntityUnitLogicBase::GapToTarget() const {
    const EntityUnitLogicBase* target = Target();
    return target ? Gap(Body(), target->Body()) : 0;
}

bool EntityUnitLogicBase::IsTargetInRange() const {
    return Target() && UnitData().AttackRange >= GapToTarget();
}

float EntityUnitLogicBase::AttackRateScale() const {
    return UnitData().AttackSpeed / UnitData().BaseAttackSpeed;
}

void EntityUnitLogicBase::PlayMove() {
    view.Play(view.moves.move, {.loop = true});
}

void EntityUnitLogicBase::PlayWindUp(float timeScale) {
    view.Play(view.moves.anticipation, {.timeScale = timeScale});
    if (!view.moves.anticipation)
        stateToggles.Anticipation2Strike = true;
}

void EntityUnitLogicBase::StopStrike() {
    view.Play(view.moves.move, {.loop = true, .mix = 0.2f});
}

void EntityUnitLogicBase::OnUnitEvent(const Animation& animation, const std::string& eventName) {
    if (&animation == view.moves.atk && eventName == "atk")
        OnAttackEvent();
}

void EntityUnitLogicBase::OnUnitAnimationComplete(const Animation& animation) {
    if (&animation == view.moves.anticipation)
        stateToggles.Anticipation2Strike = true;
    else if (&animation == view.moves.atk)
        stateToggles.Strike2Recovery = true;
    else if (&animation == view.moves.recovery)
        stateToggles.Recovery2Prepare = true;
}

void EntityUnitLogicBase::CountAttack() {
    if (!IsEnemy())
        Level().AddAttackCount(UnitData().UnitId);
}

void EntityUnitLogicBase::StunIfReady(EntityUnitLogicBase& victim) {
    if (std::exchange(status.stunReady, false))
        victim.InStun(UnitData().StunDuration);
}

void EntityUnitLogicBase::Splash(EntityUnitLogicBase& victim, const BIorF& dealt, float range) {
    if (UnitData().SplashDamage <= 0)
        return;
    constexpr float ScalePerRange = 1.17f;
    if (const int* boomId = EntityDataBallisticObject::Unit2Splash.Find(UnitData().EntityId))
        Level().CreateBoomEntity(*boomId,
                                 EntityDataBoomObject::Create(Level(), victim.Body().center, range * ScalePerRange));
    Level().ExplodeOnHit(IsEnemy(), victim, range, dealt * BIorF(UnitData().SplashDamage / 100));
}

} // namespace Orbek
