#pragma once

#include "battle/units/StrikingUnit.h"

namespace Orbek {

/// Hits its target in melee, and with research the target's neighbours too.
class EntityUnitWarrior : public StrikingUnit {
protected:
    void OnInit() override;
    void PlayStrike() override;
    void StopStrike() override { PlayMove(); }
    void OnAttackEvent() override;

private:
    void StrikeTargetEntity();

    float splashRange = 0;
};

} // namespace Orbek
