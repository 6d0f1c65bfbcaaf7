#pragma once

#include "battle/units/SpinningUnit.h"

namespace Orbek {

/// Its blades cut once each time they touch a unit.
class EntityUnitBlade : public SpinningUnit {
public:
    void Touch(EntityUnitLogicBase& unit);

protected:
    void OnInit() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void UpdateTargetEntity() override;
    void PlayMove() override;
    void PlayStrike() override;

private:
    Node* atkShadow = nullptr;
    float splashRange = 0;
};

} // namespace Orbek
