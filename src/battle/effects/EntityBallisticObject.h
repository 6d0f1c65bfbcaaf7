#pragma once

#include "battle/effects/Projectile.h"

namespace Orbek {

class BIorF;
class Collider;
class EntityUnitLogicBase;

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

} // namespace Orbek
