/*
 * Turns a row id of the Entity table into a request to the entity manager, and hands out the
 * serial ids that tell one shown entity from another. The group named by the row is made the first
 * time it is needed.
 */
#include "core/entities/EntityExtension.h"

#include "core/assets/AssetPriority.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataEntity.h"
#include "engine/platform/Log.h"
#include "framework/entities/EntityManager.h"

namespace Orbek::EntityExtension {
namespace {

int s_SerialId = 0;

// A null row gives the default pool settings.
PoolParams ToPoolParams(const DRPoolParam* row) {
    return row ? PoolParams{row->InstanceAutoReleaseInterval, row->InstanceCapacity, row->InstanceExpireTime,
                            row->InstancePriority}
               : PoolParams{};
}

} // namespace

int GenerateSerialId() {
    return ++s_SerialId;
}

void ShowEntity(int serialId, int entityId, EntityLogicType logicType, std::unique_ptr<EntityData> userData) {
    const Data::EntityData* row = GameEntry::Data().GetData<Data::DataEntity>().GetEntityData(entityId);
    // Nothing has been requested yet at this point, so an unknown id only logs, and the spawn
    // record dies with its pointer.
    if (!row) {
        Log::Error("Can not load entity id '{0}' from data table.", entityId);
        return;
    }
    const Data::EntityGroupData& group = row->EntityGroupData;
    EntityManager& entities = GameEntry::Entity();
    // The pool settings count only for the first entity of a group; later ones join it as it
    // stands.
    if (!entities.HasEntityGroup(group.Name))
        entities.AddEntityGroup(group.Name, ToPoolParams(group.PoolParamData));
    entities.ShowEntity(serialId, logicType, row->AssetPath, group.Name, std::move(userData), AssetPriority::Entity);
}

void Reset() {
    s_SerialId = 0;
}

} // namespace Orbek::EntityExtension
