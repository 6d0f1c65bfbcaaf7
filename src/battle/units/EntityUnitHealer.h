#pragma once

#include "battle/units/StrikingUnit.h"

namespace Orbek {

/// "Attacks" the most hurt unit of its own side, healing it by its damage.
class EntityUnitHealer : public StrikingUnit {
protected:
    void UpdateTargetEntity() override;
    void OnAttackEvent() override;
};

} // namespace Orbek
