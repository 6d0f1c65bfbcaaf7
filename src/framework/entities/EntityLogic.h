#pragma once

#include "engine/scene/Node.h"
#include "framework/pools/ReferencePool.h"

namespace Orbek {

struct EntityGroup;

/// An entity: the behaviour on the root of a pooled copy of a template. One object is shown many times, each time
/// under a new id: `OnInit` -> (`OnShow` -> `OnUpdate`... -> `OnHide` -> `OnRecycle`) any number of times.
class EntityLogic : public Component {
public:
    /// The serial id of the current showing, or of the last one while hidden.
    int Id() const { return id; }
    /// From the start of `OnShow` to the start of `OnHide`.
    bool IsShown() const { return shown; }
    /// Ends when the entity is hidden. `Handle<T>(entity, entity.WhileShown())` never leads to a later showing.
    Lifetime WhileShown() const { return shown ? showing.Get() : Lifetime(); }

    /// The entity this one is attached to, or null.
    EntityLogic* ParentEntity() const { return parentEntity; }
    const std::vector<EntityLogic*>& ChildEntities() const { return childEntities; }

protected:
    /// Once per object, while its node is still inactive.
    virtual void OnInit() {}
    /// Activates the node. `userData` may be null; it lasts until `OnRecycle` has run.
    virtual void OnShow(Reference* /*userData*/) { GetNode().SetActive(true); }
    /// Each tick while shown. Prefer it to the component's own update, which it hides.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// The node is deactivated afterwards.
    virtual void OnHide(bool /*isShutdown*/) {}
    /// In a later update than the hiding, before the object can be shown again.
    virtual void OnRecycle() {}

    /// The parent hears first. A child that hides is detached before its `OnHide`.
    virtual void OnAttached(EntityLogic& /*child*/) {}
    virtual void OnDetached(EntityLogic& /*child*/) {}
    virtual void OnAttachTo(EntityLogic& /*parent*/) {}
    virtual void OnDetachFrom(EntityLogic& /*parent*/) {}

private:
    friend class EntityManager;

    int id = 0;
    bool shown = false;
    LifetimeSource showing;
    EntityGroup* group = nullptr;
    const std::string* assetName = nullptr;
    std::unique_ptr<Reference> showData;
    EntityLogic* parentEntity = nullptr;
    std::vector<EntityLogic*> childEntities;
};

/// An entity logic class as a value, for tables that map an entity id to its logic.
struct EntityLogicType {
    template <class Logic>
    static constexpr EntityLogicType Of() {
        return {&typeid(Logic), [](Node& node) -> EntityLogic& { return node.GetOrAddComponent<Logic>(); }};
    }

    const std::type_info* type;
    /// Takes the logic that the template brings, or else adds one.
    EntityLogic& (*putOn)(Node&);
};

} // namespace Orbek
