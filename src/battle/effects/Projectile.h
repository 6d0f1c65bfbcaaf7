#pragma once

#include "battle/units/BattleEntity.h"

namespace Orbek {

class SkeletonRenderer;
struct EntityDataBallisticObject;

/// A shot that flies in a straight line at its shooter's projectile speed.
class Projectile : public BattleEntity {
protected:
    void OnInit() override;
    void OnShow(Reference* userData) override;
    void OnSpeedChanged() override;

    /// Heads for a point, and turns the picture that way.
    void AimAt(Vec2 point);
    /// How far the shot flies in a tick.
    float Stride(float elapseSeconds) const;
    /// Hides the shot instead when its last stride took it out of view; that stride has had its chance to hit by then.
    void Fly(float distance);

    const EntityDataBallisticObject* record = nullptr;
    Node* img = nullptr;
    /// May be missing from a straight shot.
    SkeletonRenderer* hitSkeleton = nullptr;

private:
    /// From the picture's "start_point" to its "end_point".
    Vec2 axis{0.0f};
    Vec2 heading{0.0f};
};

} // namespace Orbek
