#pragma once

#include "core/entities/EntityData.h"
#include "core/entities/EnumEntity.h"
#include "core/events/EventSubscriber.h"
#include "framework/entities/EntityLogic.h"

#include <functional>
#include <map>

namespace Orbek {

struct ShowEntityFailureEventArgs;
struct ShowEntitySuccessEventArgs;

/// Shows entities by their row in the Entity table and keeps the book of them. Only one may exist at a time: it hides
/// every entity that shows without its having asked. Destroying it hides nothing.
class EntityLoader {
public:
    using Callback = std::function<void(EntityLogic&)>;

    /// `ownerName` is for the log.
    explicit EntityLoader(std::string ownerName);

    /// Returns the serial id. `onShowSuccess` may be empty; it runs with the events that follow the entity's `OnShow`.
    int ShowEntity(int entityId, EntityLogicType logicType, Callback onShowSuccess,
                   std::unique_ptr<EntityData> userData);

    template <class Logic>
    int ShowEntity(EnumEntity entityId, Callback onShowSuccess, std::unique_ptr<EntityData> userData) {
        return ShowEntity(static_cast<int>(entityId), EntityLogicType::Of<Logic>(), std::move(onShowSuccess),
                          std::move(userData));
    }

    /// An entity that has not shown yet is hidden as soon as it has, and its callback never runs.
    void HideEntity(int serialId);
    void HideEntity(const EntityLogic* entity);
    void HideAllEntity();

    /// Null unless shown.
    EntityLogic* GetEntity(int serialId) const;
    /// A copy, the oldest first.
    std::vector<EntityLogic*> GetAllEntities() const;

private:
    void OnShowEntitySuccess(const ShowEntitySuccessEventArgs& e);
    void OnShowEntityFail(const ShowEntityFailureEventArgs& e);

    std::string owner;
    std::map<int, Callback> dicCallback;
    std::map<int, Handle<EntityLogic>> dicSerial2Entity;
    EventSubscriber events;
};

} // namespace Orbek
