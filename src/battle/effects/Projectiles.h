#pragma once

#include "battle/units/BattleEntity.h"

namespace Orbek {

class BIorF;
class Collider;
class EntityUnitLogicBase;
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

/// Hits the first unit it touches, may burst there, and may ricochet on to others.
class EntityBallisticObject : public Projectile {
public:
    /// The shot has reached `unit`, with its centre at `position`.
    void Touch(EntityUnitLogicBase& unit, Vec2 position);

protected:
    void OnInit() override;
    void OnShow(Reference* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    static constexpr int NotRolled = -1;

    void Wound(EntityUnitLogicBase& unit);
    void BallisticObjectHit(EntityUnitLogicBase& hitUnit, bool canRicochet);
    void Burst(EntityUnitLogicBase& hitUnit, float radius, const BIorF& damage);
    void Ricochet(EntityUnitLogicBase& hitUnit);

    Collider* trigger = nullptr;
    /// Ricochets left.
    int lastRicochetNum = NotRolled;
};

/// A lobbed shot: it flies over everything and explodes where it was aimed.
class EntityCatapult : public Projectile {
protected:
    void OnInit() override;
    void OnShow(Reference* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void BallisticObjectHit();

    bool hasHit = false;
};

} // namespace Orbek
