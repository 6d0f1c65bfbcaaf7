/*
 * Shows and hides pooled entities under ids chosen by the caller. ShowEntity queues a request,
 * Show later turns it into a live object from the group's pool or a fresh template copy, and Hide
 * moves it to the hidden list. RecycleHidden returns it to the pool in a separate step, so an
 * object is not reused while its own hiding still runs. An id belongs to at most one pending
 * request or shown entity.
 */
#include "framework/entities/EntityManager.h"

#include "engine/scene/ObjectTemplate.h"
#include "framework/FrameworkException.h"
#include "framework/events/EventPool.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

bool EntityManager::AddEntityGroup(const std::string& name, PoolParams params) {
    // For an existing group the new parameters are ignored.
    if (HasEntityGroup(name)) {
        return false;
    }
    groups.emplace(name, EntityGroup{Node::Create("Entity Group - " + name), pools.CreatePool(params)});
    return true;
}

void EntityManager::ShowEntity(int entityId, EntityLogicType logicType, std::string_view assetName,
                               std::string_view groupName, std::unique_ptr<Reference> userData, int priority) {
    const auto group = groups.find(groupName);
    if (group == groups.end()) {
        throw FrameworkException("There is no entity group '{0}'.", groupName);
    }
    if (entities.contains(entityId) || std::ranges::count(requests, entityId, &ShowRequest::entityId) > 0) {
        throw FrameworkException("The entity id '{0}' is in use.", entityId);
    }
    // Requests and entities keep pointers to the stored name, so it has to stay at its address as
    // long as they use it. Only the first use of an asset sets up a reading; later ones pass an
    // empty one.
    auto name = assetNames.find(assetName);
    AssetReading reading;
    if (name == assetNames.end()) {
        name = assetNames.emplace(assetName).first;
        reading = AssetReading::OfTemplate(*name, priority);
    }
    requests.push_back({entityId, logicType, &*name, &group->second, std::move(userData)});
    // Carries just the id, so a request withdrawn in the meantime is simply not found.
    resources.Request([this, entityId] { Show(entityId); },
                      [this, entityId](const std::string& error) {
                          // An entity is registered before OnShow, so it can exist here when that
                          // call threw; it is then hidden like any other.
                          if (EntityLogic* halfShown = GetEntity(entityId)) {
                              Hide(*halfShown, false);
                          }
                          events.Fire<ShowEntityFailureEventArgs>(this, entityId, error);
                      },
                      std::move(reading));
}

void EntityManager::Show(int entityId) {
    const auto found = std::ranges::find(requests, entityId, &ShowRequest::entityId);
    if (found == requests.end()) {
        return;
    }
    // Moved out and erased before any entity code runs, since OnInit or OnShow may request further
    // entities and so change the vector.
    ShowRequest request = std::move(*found);
    requests.erase(found);

    EntityLogic& entity = SpawnOrCreate(request);
    entity.id = entityId;
    entity.shown = true;
    entity.showData = std::move(request.userData);
    // Registered before OnShow, which may already look the entity up, attach it or hide it.
    entities.emplace(entityId, &entity);
    updating.Add(entity);
    entity.OnShow(entity.showData.get());
    events.Fire<ShowEntitySuccessEventArgs>(this, entityId);
}

EntityLogic& EntityManager::SpawnOrCreate(const ShowRequest& request) {
    // Lets an object hidden earlier in this tick serve the request at once.
    RecycleHidden();
    if (Node* idle = request.group->pool.Spawn(*request.assetName)) {
        EntityLogic& entity = *idle->GetComponent<EntityLogic>();
        // The pool goes by asset name alone, so the idle object may carry another logic. The match
        // is exact: a derived class does not count, and the object is replaced by a new one.
        if (typeid(entity) == *request.logicType.type) {
            return entity;
        }
        idle->Destroy();
    }
    Node& node = Assets::Require<ObjectTemplate>(*request.assetName)->Instantiate(&request.group->root, false);
    EntityLogic& entity = request.logicType.putOn(node);
    // Set before OnInit so that it can read the id; Show sets it again for reused objects.
    entity.id = request.entityId;
    entity.group = request.group;
    entity.assetName = request.assetName;
    entity.OnInit();
    return entity;
}

void EntityManager::HideEntity(int entityId) {
    if (EntityLogic* entity = GetEntity(entityId)) {
        // A shown entity is hidden, a pending one loses its request, and only an id that is
        // neither throws.
        Hide(*entity, false);
    } else if (std::erase_if(requests, [&](const ShowRequest& request) { return request.entityId == entityId; }) == 0) {
        throw FrameworkException("There is no entity '{0}'.", entityId);
    }
}

void EntityManager::Hide(EntityLogic& entity, bool isShutdown) {
    // Ends because hiding a child detaches it, which takes it off this list.
    while (!entity.childEntities.empty()) {
        Hide(*entity.childEntities.back(), isShutdown);
    }
    DetachEntity(entity);
    entities.erase(entity.id);
    updating.Remove(entity);
    // All the bookkeeping precedes OnHide: code there no longer finds the entity by its id, and
    // the object is still recycled if OnHide throws.
    hidden.push_back(&entity);
    entity.shown = false;
    entity.showing.End();
    entity.OnHide(isShutdown);
    entity.GetNode().SetActive(false);
}

EntityLogic* EntityManager::GetEntity(int entityId) const {
    const auto found = entities.find(entityId);
    return found == entities.end() ? nullptr : found->second;
}

void EntityManager::AttachEntity(EntityLogic& child, EntityLogic& parent) {
    // A parent that already lies below the child would close a ring in the tree.
    if (!child.shown || !parent.shown || parent.GetNode().IsWithin(child.GetNode())) {
        throw FrameworkException("Entity '{0}' can not be attached to entity '{1}'.", child.id, parent.id);
    }
    DetachEntity(child);
    child.parentEntity = &parent;
    parent.childEntities.push_back(&child);
    child.GetNode().SetParent(&parent.GetNode());
    parent.OnAttached(child);
    child.OnAttachTo(parent);
}

void EntityManager::DetachEntity(EntityLogic& child) {
    // Clearing the link first makes a nested call from the callbacks below do nothing, as it does
    // for an entity without a parent.
    if (EntityLogic* parent = std::exchange(child.parentEntity, nullptr)) {
        std::erase(parent->childEntities, &child);
        // Back under the group's root, so the child no longer shares its former parent's transform
        // and activity.
        child.GetNode().SetParent(&child.group->root);
        parent->OnDetached(child);
        child.OnDetachFrom(*parent);
    }
}

void EntityManager::RecycleHidden() {
    while (!hidden.empty()) {
        EntityLogic& entity = *hidden.back();
        // Removed before OnRecycle, which may hide further entities; the loop picks those up as
        // well.
        hidden.pop_back();
        entity.OnRecycle();
        // Released only now because OnRecycle may still read it.
        entity.showData.reset();
        entity.group->pool.Unspawn(*entity.assetName, entity.GetNode());
    }
}

void EntityManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Runs before the updates, so an entity that hides itself in OnUpdate is not recycled by this
    // call while it is still running.
    RecycleHidden();
    updating.ForEach([=](EntityLogic& entity) { entity.OnUpdate(elapseSeconds, realElapseSeconds); });
}

void EntityManager::Shutdown() {
    // Hiding a parent also removes its children from the list being walked, so ForEach has to cope
    // with removals and not visit them again.
    updating.ForEach([this](EntityLogic& entity) { Hide(entity, true); });
    requests.clear();
    RecycleHidden();
}

} // namespace Orbek
