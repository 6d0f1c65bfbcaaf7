/*
 * Swings an arm that hurts by contact: OnUpdate turns the view and ages the list of recent hits,
 * and Touch strikes a unit that is not on it.
 */
#include "battle/units/EntityUnitPendulum.h"

#include "battle/units/BattlingUnit.h"

namespace Orbek {

void EntityUnitPendulum::OnShow(Reference* userData) {
    SpinningUnit::OnShow(userData);
    dicAttackedEntity.Clear();
}

void EntityUnitPendulum::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    SpinningUnit::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!InBattle())
        return;
    view.Turn(SpinStep(elapseSeconds));
    for (auto& [serialId, secondsSinceHit] : dicAttackedEntity)
        secondsSinceHit += elapseSeconds;
    // An AttackSpeed of 2 frees a unit for the next hit after 0.5 seconds.
    dicAttackedEntity.RemoveIf([period = 1 / UnitData().AttackSpeed](const auto& hit) { return hit.second >= period; });
}

void EntityUnitPendulum::UpdateTargetEntity() {
    SpinningUnit::UpdateTargetEntity();
    if (GapToTarget() > UnitData().AttackRange)
        stateToggles.Strike2Recovery = true;
}

void EntityUnitPendulum::PlayStrike() {
    view.Play(view.moves.atk, {.loop = true});
}

void EntityUnitPendulum::Touch(EntityUnitLogicBase& unit) {
    // Add fails for a unit still listed, which turns the repeated calls during one contact into
    // single hits.
    if (!InBattle() || !dicAttackedEntity.Add(unit.Id(), 0))
        return;
    const Blow blow = unit.RollCritical(UnitData(), Damage());
    unit.ReceiveDamage(blow.damage, blow.isCritical, this);
}

} // namespace Orbek
