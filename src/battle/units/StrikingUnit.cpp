#include "battle/units/StrikingUnit.h"

#include "battle/units/BattlingUnit.h"

namespace Orbek {

void StrikingUnit::PlayAnticipation() {
    // The timer ends the recovery at the latest, so a long animation does not slow the attacks down.
    status.inStrike = true;
    status.strikeDuration = 1 / UnitData().AttackSpeed;
    PlayWindUp(AttackRateScale());
}

void StrikingUnit::PlayStrike() {
    view.Play(view.moves.atk, {.timeScale = AttackRateScale()});
}

void StrikingUnit::PlayRecovery() {
    view.Play(view.moves.recovery, {.timeScale = AttackRateScale()});
}

} // namespace Orbek
