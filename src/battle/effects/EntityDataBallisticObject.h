#pragma once

#include "battle/units/EntityDataUnit.h"
#include "core/util/BIorF.h"

namespace Orbek {

/// A shot on its way from a fighter.
struct EntityDataBallisticObject : EntityData {
    /// By the entity id of a shot.
    static const OrderedMap<int, EntityLogicType> Ballistic2EntityLogic;
    /// By the entity id of an explosion.
    static const OrderedMap<int, EntityLogicType> Boom2EntityLogic;
    /// The explosion that a shot bursts into.
    static const OrderedMap<int, int> Ballistic2Boom;
    /// The explosion that shows a fighter's melee splash.
    static const OrderedMap<int, int> Unit2Splash;
    /// An explosion's scale for each unit of its radius.
    static const OrderedMap<int, float> BoomScale;

    int EntityId = 0;
    /// Read at the impact, when the shooter may be gone.
    std::shared_ptr<const BattlingUnit> SourceUnitData;
    /// The shooter's serial id.
    int SourceEntityId = 0;
    Orbek::LevelControl* LevelControl = nullptr;
    /// The shooter's side.
    bool IsEnemy = false;
    Vec2 TargetPos{0.0f};

    bool BombReady = false;
    float BombArea = 0;
    BIorF BombDamage;
    bool StunReady = false;
    float StunDuration = 0;
    bool PoisonReady = false;
    /// Percent of the victim's maximum health.
    float PoisonDamageRate = 0;

    static std::unique_ptr<EntityDataBallisticObject> Create(int entityId, const EntityDataUnit& sourceEntityData,
                                                             int sourceEntityId, Vec2 startPos, Vec2 targetPos);
    void SetHightBoomEntityId(int entityId) { EntityId = entityId; }
    void SetBombData(float bombArea, const BIorF& bombDamage);
    void SetStunData(float stunDuration);
    void SetPoisonData(float poisonDamageRate);
};

} // namespace Orbek
