#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace Orbek {

class EntityUnitLogicBase;
struct EntityDataInferno;

/// A fireball that flies up the field and bursts on everyone who touches it.
class EntityInferno : public SkeletonEffect {
public:
    EntityInferno() : SkeletonEffect("flame/flame_skeleton") {}

    void Touch(EntityUnitLogicBase& unit);

protected:
    void OnShow(Reference* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    /// The flames keep their own pace, even in a pause.
    void OnSpeedChanged() override {}
    void OnAnimationComplete(const Animation& animation) override;

private:
    void InfernoHit(EntityUnitLogicBase& hitUnit);
    Vec2 FlameAxis() const;

    const EntityDataInferno* record = nullptr;
    Vec2 heading{0.0f};
    bool isBoom = false;
};

} // namespace Orbek
