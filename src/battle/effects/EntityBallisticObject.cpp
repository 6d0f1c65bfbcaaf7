/*
 * Flies a shot in a straight line and settles what happens when it reaches a unit. Touch places
 * the shot on the unit, wounds it if it is an opponent, and then lets the shot burst, ricochet or
 * vanish. The ricochet count lives from one OnShow to the next and decides when the shot ends.
 */
#include "battle/effects/EntityBallisticObject.h"

#include "battle/effects/EffectRecords.h"
#include "battle/effects/EntityDataBallisticObject.h"
#include "battle/level/LevelControl.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/sound/SoundExtension.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"

namespace Orbek {

void EntityBallisticObject::OnInit() {
    Projectile::OnInit();
    trigger = GetNode().GetComponent<Collider>();
}

void EntityBallisticObject::OnShow(Reference* userData) {
    Projectile::OnShow(userData);
    // The object can be shown again, so what the last flight left behind is cleared.
    lastRicochetNum = NotRolled;
    trigger->RestartSweep();
}

void EntityBallisticObject::OnUpdate(float elapseSeconds, float) {
    if (!IsPause())
        Fly(Stride(elapseSeconds));
}

void EntityBallisticObject::Touch(EntityUnitLogicBase& unit, Vec2 position) {
    // A shot starts at its shooter and must not hit it.
    if (!InBattle() || record->SourceEntityId == unit.Id())
        return;
    // The tick's stride may have carried it well past the unit.
    GetNode().SetWorldPosition(position);
    // A unit of the shooter's own side takes no wound here, yet it still ends the flight.
    const bool isOpponent = record->IsEnemy != unit.IsEnemy();
    if (isOpponent)
        Wound(unit);
    BallisticObjectHit(unit, isOpponent);
}

void EntityBallisticObject::Wound(EntityUnitLogicBase& unit) {
    const BattlingUnit& shooter = *record->SourceUnitData;
    if (record->StunReady)
        unit.InStun(record->StunDuration);
    const Blow blow = unit.RollCritical(shooter, BIorF(shooter.Attack));
    SoundExtension::PlaySound(shooter.HitSoundID);
    unit.ReceiveDamage(blow.damage, blow.isCritical, nullptr);
    if (record->PoisonReady)
        unit.BePoison(record->PoisonDamageRate);
    // Rolled until it succeeds once per flight. With a RicochetCount of 2 the shot can hit three
    // units: the count goes 2, 1, 0, and at 0 it is not rolled again.
    if (lastRicochetNum == NotRolled && Random::Roll(shooter.RicochetChance))
        lastRicochetNum = shooter.RicochetCount;
}

void EntityBallisticObject::BallisticObjectHit(EntityUnitLogicBase& hitUnit, bool canRicochet) {
    const BattlingUnit& shooter = *record->SourceUnitData;
    // A bomb replaces the shooter's own area damage; the two never add up.
    if (record->BombReady)
        Burst(hitUnit, record->BombArea, record->BombDamage);
    else if (shooter.AreaDamageRadius > 0)
        Burst(hitUnit, shooter.AreaDamageRadius, BIorF(shooter.Attack));

    if (canRicochet && lastRicochetNum > 0)
        Ricochet(hitUnit);
    else
        HideSelf();
}

void EntityBallisticObject::Burst(EntityUnitLogicBase& hitUnit, float radius, const BIorF& damage) {
    Level().ExplodeOnHit(record->IsEnemy, hitUnit, radius, damage);
    if (const int* boomId = EntityDataBallisticObject::Ballistic2Boom.Find(record->EntityId)) {
        // For shot 200005 the explosion is 400003 with a scale of 2 per unit, so a radius of 1.5
        // gives 3.
        const float scale = radius * EntityDataBallisticObject::BoomScale.At(*boomId);
        Level().CreateBoomEntity(*boomId, EntityDataBoomObject::Create(Level(), GetNode().WorldPosition(), scale));
    }
}

void EntityBallisticObject::Ricochet(EntityUnitLogicBase& hitUnit) {
    const EntityUnitLogicBase* next = Level().FindNearestEntity(hitUnit, record->IsEnemy);
    if (!next) {
        HideSelf();
        return;
    }
    --lastRicochetNum;
    AimAt(next->Position());
    // The sweep starts afresh for the new leg of the flight.
    trigger->RestartSweep();
}

} // namespace Orbek
