/*
 * Puts shots and visual effects on the field by handing the entity loader an entity id, a logic
 * type and a record. Shots and booms arrive with a finished record and have their logic looked up
 * by id. The other effects have a fixed logic type, and their record is created here with a
 * reference to this controller.
 */
#include "battle/level/LevelControl.h"

#include "battle/effects/EffectRecords.h"
#include "battle/effects/EntityDataBallisticObject.h"
#include "battle/effects/EntityDeathRay.h"
#include "battle/effects/EntityInferno.h"
#include "battle/effects/VisualEffects.h"
#include "engine/platform/Log.h"

namespace Orbek {

// A shot's entity id comes from the Unit or Enemy table.
void LevelControl::CreateBallisticEntity(int entityId, std::unique_ptr<EntityDataBallisticObject> entityData) {
    // Ownership of the record passes to the loader only if the id is known; otherwise the record
    // is destroyed when the method returns.
    if (const EntityLogicType* logic = EntityDataBallisticObject::Ballistic2EntityLogic.Find(entityId))
        entityLoader.ShowEntity(entityId, *logic, {}, std::move(entityData));
    else
        Log::Error("Entity '{0}' is not a shot.", entityId);
}

void LevelControl::CreateBoomEntity(int entityId, std::unique_ptr<EntityDataBoomObject> entityData) {
    // The id must have an entry in this map, since there is no branch here for one without.
    const EntityLogicType logic = EntityDataBallisticObject::Boom2EntityLogic.At(entityId);
    entityLoader.ShowEntity(entityId, logic, {}, std::move(entityData));
}

void LevelControl::CreateDeathUnitEntity(Vec2 deathPosition) {
    entityLoader.ShowEntity<EntityDeathUnit>(EnumEntity::DeadUnit, {},
                                             EntityDataDeathUnit::Create(*this, deathPosition));
}

void LevelControl::CreateKnockBackEntity(Vec2 pos, float rotation) {
    entityLoader.ShowEntity<EntityKnockBackUnit>(EnumEntity::KnockBack, {},
                                                 EntityDataKnockBackUnit::Create(*this, pos, rotation));
}

void LevelControl::CreateCriticalStrikeEntity(Vec2 criticalPosition) {
    entityLoader.ShowEntity<EntityCriticalStrike>(EnumEntity::CriticalStrike, {},
                                                  EntityDataCriticalStrike::Create(*this, criticalPosition));
}

// The amount merely travels in the record; nothing is added to the battle's coins here.
void LevelControl::CreateCoinDropEntity(Vec2 deathPosition, const BIorF& coinNum) {
    entityLoader.ShowEntity<EntityCoinDrop>(EnumEntity::CoinDrop, {},
                                            EntityDataCoinDrop::Create(*this, deathPosition, coinNum));
}

void LevelControl::CreateDeathRayEntity(Vec2 basePos, const BIorF& damage) {
    entityLoader.ShowEntity<EntityDeathRay>(EnumEntity::DeathRay, {},
                                            EntityDataDeathRay::Create(*this, basePos, damage));
}

// Inferno calls this once for each fireball, with the same point and damage every time.
void LevelControl::CreateInfernoEntity(Vec2 basePos, const BIorF& damage) {
    entityLoader.ShowEntity<EntityInferno>(EnumEntity::Inferno, {}, EntityDataInferno::Create(*this, basePos, damage));
}

// Hides the entity alone. A unit that should also leave its side and be counted as dead has to go
// through RemoveUnit.
void LevelControl::HideEntity(int entityId) {
    entityLoader.HideEntity(entityId);
}

} // namespace Orbek
