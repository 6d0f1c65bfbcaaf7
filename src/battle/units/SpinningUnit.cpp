/*
 * Keeps the end of a looping strike animation from the base class, and turns attack speed into
 * degrees: 0.5 over 0.02 seconds gives 3.6.
 */
#include "battle/units/SpinningUnit.h"

#include "battle/units/BattlingUnit.h"

namespace Orbek {

void SpinningUnit::OnUnitAnimationComplete(const Animation& animation) {
    if (&animation != view.moves.atk)
        EntityUnitLogicBase::OnUnitAnimationComplete(animation);
}

float SpinningUnit::SpinStep(float elapseSeconds) const {
    return UnitData().AttackSpeed * elapseSeconds * 360;
}

} // namespace Orbek
