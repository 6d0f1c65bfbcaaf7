#pragma once

#include "battle/units/SpinningUnit.h"

namespace Orbek {

/// Its whole body turns without end, and its arm hits each unit at most once in an attack period.
class EntityUnitPendulum : public SpinningUnit {
public:
    void Touch(EntityUnitLogicBase& unit);

protected:
    void OnShow(Reference* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void UpdateTargetEntity() override;
    void PlayStrike() override;

private:
    /// Seconds since the arm hit a unit, by its serial id.
    OrderedMap<int, float> dicAttackedEntity;
};

} // namespace Orbek
