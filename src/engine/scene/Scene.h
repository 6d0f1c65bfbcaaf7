#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"

namespace Orbek {

/// Holds every node and calls the active components, in the order they became active.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    /// The unnamed node above all others.
    static Node& Root() { return *Get().root; }
    /// The first node of that name, active or not.
    static Node* Find(std::string_view name) { return Root().FindDescendant(name); }
    template <class T>
    static T* FindComponent() {
        return Root().GetComponentInChildren<T>();
    }

    /// Gives `OnStart` to the components that have become active for the first time.
    void StartComponents();
    void Update();
    void PhysicsStep(float seconds);
    /// Frees the nodes destroyed since the last call.
    void CollectDestroyed();
    /// Destroys and frees every node, the newest first.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void Join(Component& component);
    void Leave(Component& component);
    void Bury(std::unique_ptr<Node> node) { destroyed.push_back(std::move(node)); }

    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> destroyed;
    ActiveList<Component> starting;
    ActiveList<Component> updating;
    ActiveList<Component> stepping;
};

} // namespace Orbek
