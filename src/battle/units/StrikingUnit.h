#pragma once

#include "battle/units/EntityUnitLogicBase.h"

namespace Orbek {

/// A fighter that attacks blow by blow: each cycle plays its wind-up, its strike and its recovery once.
class StrikingUnit : public EntityUnitLogicBase {
protected:
    void PlayAnticipation() override;
    void PlayStrike() override;
    void PlayRecovery() override;
};

} // namespace Orbek
