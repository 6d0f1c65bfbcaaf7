#pragma once

#include "engine/base/Lifetime.h"

namespace Orbek {

class Node;
class Properties;

/// A piece of behaviour or appearance on a node. The scene calls it at these moments:
///
/// `Configure`, `OnCreate` -> (`OnActivate` -> `OnStart`, the first time only -> `OnUpdate` and `OnPhysicsStep`
/// -> `OnDeactivate`) any number of times -> `OnDestroy`.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Valid from `Configure` on, not in the constructor.
    Node& GetNode() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActive() const { return active; }

    Lifetime WhileAlive() const;
    /// Lasts until the node is next hidden or destroyed.
    Lifetime WhileActive() const;

protected:
    /// Takes the template's values, parents before children. Every node and component of the copy exists by now.
    virtual void Configure(const Properties&) {}
    /// Once, active or not, when the whole copy is configured: children before their parent.
    virtual void OnCreate() {}
    /// Parents before children.
    virtual void OnActivate() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// A component that does not override this is dropped from the updates after the first, so overrides must not
    /// call it. The same goes for `OnPhysicsStep`.
    virtual void OnUpdate() { updates = false; }
    /// Before each step of the physics, with the step's scaled seconds. There is no step while time stands still.
    virtual void OnPhysicsStep(float) { physicsSteps = false; }
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    /// The node has moved to another parent.
    virtual void OnParentChanged() {}
    /// A child has been added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;
    friend class ObjectTemplate;

    void RefreshActivity();

    Node* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool active = false;
    bool started = false;
    bool updates = true;
    bool physicsSteps = true;
};

} // namespace Orbek
