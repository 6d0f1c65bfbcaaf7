#pragma once

#include "battle/units/StrikingUnit.h"

namespace Orbek {

struct EntityDataBallisticObject;

/// Fires a shot at each attack event.
class EntityUnitArcher : public StrikingUnit {
protected:
    void OnAttackEvent() override;

private:
    /// The n-th shot of a strike leaves from the n-th muzzle.
    void CreateBallisticEntity(int atkCountNum);
    std::unique_ptr<EntityDataBallisticObject> PlainShot(Vec2 start, Vec2 aim) const;
    void LoadCharges(EntityDataBallisticObject& shot);
    void Fire(std::unique_ptr<EntityDataBallisticObject> shot);
};

} // namespace Orbek
