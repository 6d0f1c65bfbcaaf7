#pragma once

#include "engine/base/ActiveList.h"
#include "framework/entities/EntityLogic.h"
#include "framework/events/GameEvent.h"
#include "framework/pools/ObjectPool.h"

#include <map>
#include <set>
#include <unordered_map>

namespace Orbek {

class EventPool;
class ResourceManager;

struct ShowEntitySuccessEventArgs : GameEvent<ShowEntitySuccessEventArgs> {
    int EntityId;
};

struct ShowEntityFailureEventArgs : GameEvent<ShowEntityFailureEventArgs> {
    int EntityId;
    std::string ErrorMessage;
};

/// Entities that share a parent node and a pool.
struct EntityGroup {
    Node& root;
    ObjectPool& pool;
};

/// Shows, updates, hides and reuses entities. Misuse throws a `FrameworkException`.
class EntityManager {
public:
    EntityManager(ResourceManager& resourceManager, EventPool& eventPool, ObjectPoolManager& poolManager)
        : resources(resourceManager), events(eventPool), pools(poolManager) {}

    bool HasEntityGroup(std::string_view name) const { return groups.contains(name); }
    /// False when the group exists already.
    bool AddEntityGroup(const std::string& name, PoolParams params);

    /// The entity shows when the loads next finish, even if a pooled one is at hand; one of the events above follows.
    void ShowEntity(int entityId, EntityLogicType logicType, std::string_view assetName, std::string_view groupName,
                    std::unique_ptr<Reference> userData, int priority = 0);

    /// Hides the entities attached to it too. One that has not shown yet never will. Safe from the entity's own code.
    void HideEntity(int entityId);

    /// Null unless shown.
    EntityLogic* GetEntity(int entityId) const;
    int EntityCount() const { return static_cast<int>(entities.size()); }

    /// The child's node moves under the parent's, keeping its local transform.
    void AttachEntity(EntityLogic& child, EntityLogic& parent);
    void DetachEntity(EntityLogic& child);

    /// In the order they were shown.
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

private:
    struct ShowRequest {
        int entityId;
        EntityLogicType logicType;
        const std::string* assetName;
        EntityGroup* group;
        std::unique_ptr<Reference> userData;
    };

    void Show(int entityId);
    EntityLogic& SpawnOrCreate(const ShowRequest& request);
    void Hide(EntityLogic& entity, bool isShutdown);
    void RecycleHidden();

    ResourceManager& resources;
    EventPool& events;
    ObjectPoolManager& pools;
    std::map<std::string, EntityGroup, std::less<>> groups;
    /// One copy of each, so that showing an entity copies no text.
    std::set<std::string, std::less<>> assetNames;
    std::vector<ShowRequest> requests;
    std::unordered_map<int, EntityLogic*> entities;
    ActiveList<EntityLogic> updating;
    std::vector<EntityLogic*> hidden;
};

} // namespace Orbek
