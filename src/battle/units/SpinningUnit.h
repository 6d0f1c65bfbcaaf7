#pragma once

#include "battle/units/EntityUnitLogicBase.h"

namespace Orbek {

/// A fighter that hurts by touch. Its strike loops for as long as the target stays within reach.
class SpinningUnit : public EntityUnitLogicBase {
protected:
    void PlayAnticipation() override { PlayWindUp(1); }
    void PlayRecovery() override { stateToggles.Recovery2Prepare = true; }
    void OnUnitAnimationComplete(const Animation& animation) override;

    /// Degrees in one tick at one turn for each attack, whatever the battle's speed.
    float SpinStep(float elapseSeconds) const;
};

} // namespace Orbek
