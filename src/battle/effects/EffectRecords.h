/*
 * Declares what each battle effect is told when it spawns. The records form a small tree: the
 * common base adds the level to the entity data, card skills add a base position and a damage, and
 * the leaves add a Create function that returns an owned record with its fields set.
 */
#pragma once

#include "core/entities/EntityData.h"
#include "core/util/BIorF.h"

#include <memory>

namespace Orbek {

// The spawn records of the effects.

class LevelControl;

/// What the records of all effects share.
struct EntityDataEffect : EntityData {
    // The member has the same name as its type and hides it in this struct and those derived from
    // it, so they write the type as Orbek::LevelControl. Not owned; the level must outlive the use
    // of the record.
    Orbek::LevelControl* LevelControl = nullptr;
};

struct EntityDataBoomObject : EntityDataEffect {
    static std::unique_ptr<EntityDataBoomObject> Create(Orbek::LevelControl& levelControl, Vec2 boomPos, float scale);
};

struct EntityDataCoinDrop : EntityDataEffect {
    BIorF ExtraCoinNum;

    static std::unique_ptr<EntityDataCoinDrop> Create(Orbek::LevelControl& levelControl, Vec2 deathPos,
                                                      const BIorF& extraCoinNum);
};

struct EntityDataCriticalStrike : EntityDataEffect {
    static std::unique_ptr<EntityDataCriticalStrike> Create(Orbek::LevelControl& levelControl, Vec2 criticalPos);
};

struct EntityDataDeathUnit : EntityDataEffect {
    static std::unique_ptr<EntityDataDeathUnit> Create(Orbek::LevelControl& levelControl, Vec2 deathPos);
};

struct EntityDataKnockBackUnit : EntityDataEffect {
    /// `rotation` is in degrees.
    static std::unique_ptr<EntityDataKnockBackUnit> Create(Orbek::LevelControl& levelControl, Vec2 pos, float rotation);
};

/// A card skill that hurts whom it touches.
struct EntityDataCardSkill : EntityDataEffect {
    // Kept apart from Position, which Create leaves at the origin.
    Vec2 BasePos{0.0f};
    BIorF Damage;
};

struct EntityDataDeathRay : EntityDataCardSkill {
    static std::unique_ptr<EntityDataDeathRay> Create(Orbek::LevelControl& levelControl, Vec2 basePos,
                                                      const BIorF& damage);
};

struct EntityDataInferno : EntityDataCardSkill {
    static std::unique_ptr<EntityDataInferno> Create(Orbek::LevelControl& levelControl, Vec2 basePos,
                                                     const BIorF& damage);
};

} // namespace Orbek
