#pragma once

#include "battle/effects/Projectile.h"

namespace Orbek {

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
