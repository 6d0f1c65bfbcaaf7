#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace Orbek {

class EntityUnitLogicBase;
struct EntityDataDeathRay;

/// A beam up the whole field that hurts everyone it touches.
class EntityDeathRay : public SkeletonEffect {
public:
    EntityDeathRay() : SkeletonEffect("ray_skeleton") {}

    void Touch(EntityUnitLogicBase& unit);

protected:
    void OnShow(Reference* userData) override;
    /// The beam keeps its own pace, even in a pause.
    void OnSpeedChanged() override {}

private:
    const EntityDataDeathRay* record = nullptr;
};

} // namespace Orbek
