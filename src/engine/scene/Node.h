#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

class ObjectTemplate;

/// A named place in the scene, with a transform, children and components. Its parent owns it.
///
/// Plain pointers to a node's own descendants and components are safe for as long as the node lives. Anything else
/// that is kept past the current call is a `Handle`.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    /// A new active node, the last child of `parent`; at the top of the scene without one.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A new copy of the template that this node was made from, as it was authored.
    Node& CopyTo(Node* newParent) const;
    /// Takes the node and all below it out of the scene at once. Safe from its own callbacks: the memory goes at the
    /// end of the tick.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }
    const std::string& Tag() const { return tag; }
    /// The physics layer; set it before the node's colliders become active.
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string_view value) { layer = value; }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Lifetime WhileAlive() const { return destroyed ? Lifetime() : existence.Get(); }
    /// Lasts until the node is next hidden or destroyed.
    Lifetime WhileActive() const { return destroyed ? Lifetime() : activity.Get(); }

    /// Null at the top of the scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Makes this the last child of `newParent`, keeping its local transform.
    void SetParent(Node* newParent);
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;

    /// Follows child names joined by "/", active or not.
    Node* Find(std::string_view path) const;
    /// The first node of that name anywhere below, in hierarchy order, active or not.
    Node* FindDescendant(std::string_view descendantName) const;

    /// Visits this node and all below it, each before its children. The visitor must not remove any.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->ForEachInTree(visit);
    }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The component is created, and activated if the node is, before this returns.
    Component& AddComponent(std::unique_ptr<Component> component);
    /// The component ends here. Its memory stays with the node, because the lifetimes it handed out are the node's.
    void RemoveComponent(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    /// The component on the node at `path`; null when either is missing.
    template <class T>
    T* Find(std::string_view path) const {
        const Node* node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    /// The nearest one on this node or above it.
    template <class T>
    T* GetComponentInParents() const {
        for (const Node* node = this; node; node = node->parent)
            if (T* match = node->GetComponent<T>())
                return match;
        return nullptr;
    }
    /// The first one on this node or below it, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i)
            match = children[i]->template GetComponentInChildren<T>();
        return match;
    }
    /// All on this node and below it in hierarchy order, active or not.
    template <class T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> matches;
        ForEachInTree([&](Node& node) {
            if (T* match = node.GetComponent<T>())
                matches.push_back(match);
        });
        return matches;
    }

    Vec2 LocalPosition() const { return localPosition; }
    /// Degrees counter-clockwise, as set: whole turns are kept.
    float LocalAngle() const { return localAngle; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position) {
        localPosition = position;
        Invalidate();
    }
    void SetLocalAngle(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    const Affine& WorldTransform() const {
        if (worldIsStale)
            RefreshWorldTransform();
        return world;
    }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);

private:
    friend class Scene;
    friend class ObjectTemplate;

    explicit Node(std::string name);

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void CreateComponents();
    void RefreshActivity();
    void Dismantle();
    void NotifyChildrenChanged();
    void RefreshWorldTransform() const;

    /// Whatever is below a stale node is stale too, so marking stops there: parts nobody asks about cost nothing.
    void Invalidate() {
        if (worldIsStale)
            return;
        worldIsStale = true;
        for (const auto& child : children)
            child->Invalidate();
    }

    mutable bool worldIsStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool destroyed = false;
    mutable Affine world;
    Vec2 localPosition{0.0f};
    Vec2 localScale{1.0f};
    float localAngle = 0.0f;
    /// The cosine and sine of `localAngle`.
    Vec2 localHeading{1.0f, 0.0f};

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    std::vector<std::unique_ptr<Component>> removedComponents;
    std::string name;
    std::string tag;
    std::string layer;
    std::shared_ptr<const ObjectTemplate> source;
    LifetimeSource existence;
    LifetimeSource activity;
};

} // namespace Orbek
