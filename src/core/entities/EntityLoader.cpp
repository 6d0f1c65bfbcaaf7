/*
 * Each request gets a serial id and waits in dicCallback until the success or failure event for
 * that id arrives. Success moves it to dicSerial2Entity, which holds what is shown; hiding removes
 * the id from both maps. An id that shows without a waiting request is therefore unwanted and is
 * hidden at once.
 */
#include "core/entities/EntityLoader.h"

#include "core/entities/EntityExtension.h"
#include "core/startup/GameEntry.h"
#include "engine/platform/Log.h"
#include "framework/entities/EntityManager.h"

namespace Orbek {

EntityLoader::EntityLoader(std::string ownerName) : owner(std::move(ownerName)) {
    events.Subscribe(this, &EntityLoader::OnShowEntitySuccess);
    events.Subscribe(this, &EntityLoader::OnShowEntityFail);
}

int EntityLoader::ShowEntity(int entityId, EntityLogicType logicType, Callback onShowSuccess,
                             std::unique_ptr<EntityData> userData) {
    const int serialId = EntityExtension::GenerateSerialId();
    // Recorded before the request goes out, since a success event that finds no entry here hides
    // the entity.
    dicCallback.emplace(serialId, std::move(onShowSuccess));
    EntityExtension::ShowEntity(serialId, entityId, logicType, std::move(userData));
    return serialId;
}

void EntityLoader::OnShowEntitySuccess(const ShowEntitySuccessEventArgs& e) {
    // Taken out of the map before the callback runs, so the callback may itself show or hide
    // entities.
    const auto request = dicCallback.extract(e.EntityId);
    EntityLogic* entity = GameEntry::Entity().GetEntity(e.EntityId);
    if (!entity)
        return;
    if (request) {
        // Entered in the book first, so that GetEntity already finds it from inside the callback.
        dicSerial2Entity.try_emplace(e.EntityId, *entity, entity->WhileShown());
        if (request.mapped())
            request.mapped()(*entity);
        return;
    }
    try {
        GameEntry::Entity().HideEntity(e.EntityId);
    } catch (const std::exception&) {
        Log::Error("hide entity without dicCallback error. EntityId={0}", e.EntityId);
    }
}

void EntityLoader::OnShowEntityFail(const ShowEntityFailureEventArgs& e) {
    // Erases nothing when the request was withdrawn or belongs to someone else, and then stays
    // silent.
    if (dicCallback.erase(e.EntityId) > 0)
        Log::Warning("{0} Show entity failure with error message '{1}'.", owner, e.ErrorMessage);
}

void EntityLoader::HideEntity(int serialId) {
    // Looked up before the erase, which drops the handle. For a request still waiting this is
    // null, and erasing its callback is what cancels it.
    EntityLogic* entity = GetEntity(serialId);
    dicSerial2Entity.erase(serialId);
    dicCallback.erase(serialId);
    if (!entity) {
        Log::Info("Can find entity('serial id:{0}') ", serialId);
        return;
    }
    // Walks a copy, because hiding or detaching a child changes the parent's list. Children in
    // this book are hidden with the parent; others are only detached and stay shown.
    for (EntityLogic* child : std::vector(entity->ChildEntities()))
        if (dicSerial2Entity.contains(child->Id()))
            HideEntity(child);
        else
            GameEntry::Entity().DetachEntity(*child);
    GameEntry::Entity().HideEntity(serialId);
}

void EntityLoader::HideEntity(const EntityLogic* entity) {
    if (entity)
        HideEntity(entity->Id());
}

void EntityLoader::HideAllEntity() {
    // Starts from the front each time, as hiding a parent may erase its children's entries too.
    // Each call erases at least its own id, so the loop ends.
    while (!dicSerial2Entity.empty())
        HideEntity(dicSerial2Entity.begin()->first);
    dicCallback.clear();
}

EntityLogic* EntityLoader::GetEntity(int serialId) const {
    const auto found = dicSerial2Entity.find(serialId);
    return found == dicSerial2Entity.end() ? nullptr : found->second.Get();
}

std::vector<EntityLogic*> EntityLoader::GetAllEntities() const {
    std::vector<EntityLogic*> all;
    all.reserve(dicSerial2Entity.size());
    // The map is ordered by serial id, which gives the oldest first. Handles whose entity is gone
    // are skipped.
    for (const auto& [serialId, entity] : dicSerial2Entity)
        if (entity)
            all.push_back(entity.Get());
    return all;
}

} // namespace Orbek
