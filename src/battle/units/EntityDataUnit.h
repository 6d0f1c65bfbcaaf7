#pragma once

#include "core/entities/EntityData.h"
#include "engine/base/OrderedMap.h"
#include "framework/entities/EntityLogic.h"

namespace Orbek {

struct BattlingUnit;
class LevelControl;

/// The spawn record of a fighter.
struct EntityDataUnit : EntityData {
    /// By the entity id of the fighter.
    static const OrderedMap<int, EntityLogicType> Unit2EntityLogic;

    /// Shared with the fighter's shots, which may outlive it.
    std::shared_ptr<BattlingUnit> UnitData;
    bool IsEnemy = false;
    bool IsResurrection = false;
    /// Seconds for which a resurrected unit is invulnerable.
    float UnrivaledTime = 0;
    Orbek::LevelControl* LevelControl = nullptr;

    static std::unique_ptr<EntityDataUnit> Create(std::shared_ptr<BattlingUnit> unitData, bool isEnemy, Vec2 position,
                                                  Orbek::LevelControl& levelControl);
    void SetResurrection(float unrivaledTime);
};

} // namespace Orbek
