/*
 * Keeps the tree of nodes: who owns whom, the order of siblings, what is active and where things
 * lie. A parent owns its children, and a node that moves or is destroyed passes through Detach,
 * which hands that ownership on. Changes of activity run down the tree from RefreshActivity to the
 * components. Their callbacks may alter the tree or the component list meanwhile, so the loops
 * around them go by index and not by iterator.
 */
#include "engine/scene/Node.h"

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"

#include <cassert>
#include <utility>

namespace Orbek {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
    Node& holder = parent ? *parent : Scene::Root();
    Node& node = holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    // Needs the parent that Adopt has just set, as a node without one can not become active.
    node.RefreshActivity();
    holder.NotifyChildrenChanged();
    return node;
}

Node& Node::CopyTo(Node* newParent) const {
    assert(source && "only a node made from a template can be copied");
    return source->Instantiate(newParent);
}

void Node::Destroy() {
    if (destroyed)
        return;
    // The whole subtree is marked first, so no callback below can activate a part of it again, and
    // a nested Destroy returns at once.
    ForEachInTree([](Node& node) { node.destroyed = true; });
    // Deactivates the components before Dismantle calls their OnDestroy.
    RefreshActivity();
    Dismantle();
    // Kept because Detach clears the member.
    Node* formerParent = parent;
    Scene::Get().Bury(Detach());
    formerParent->NotifyChildrenChanged();
}

void Node::DestroyChildren() {
    // Destroying one child may take others along, so the index is checked again before it is used.
    for (std::size_t i = children.size(); i-- > 0;)
        if (i < children.size())
            children[i]->Destroy();
}

void Node::Dismantle() {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (std::exchange(components[i]->created, false))
            components[i]->OnDestroy();
    activity.End();
    existence.End();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->Dismantle();
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    if (activeSelf == value)
        return;
    activeSelf = value;
    RefreshActivity();
    if (parent)
        parent->NotifyChildrenChanged();
}

void Node::RefreshActivity() {
    const bool wanted = activeSelf && !destroyed && !underConstruction && parent && parent->activeInHierarchy;
    if (wanted == activeInHierarchy)
        return;
    // Set before the loops, since the components and children read it to work out their own state.
    activeInHierarchy = wanted;
    if (!wanted)
        activity.End();
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->RefreshActivity();
    for (std::size_t i = 0; i < children.size();) {
        // A callback may take children away; those that remain are then looked at again from the first.
        Node* child = children[i].get();
        child->RefreshActivity();
        // Starting over is cheap: children that already have the right state return at once.
        i = i < children.size() && children[i].get() == child ? i + 1 : 0;
    }
}

void Node::SetParent(Node* newParent) {
    Node& holder = newParent ? *newParent : Scene::Root();
    if (&holder == parent || destroyed)
        return;
    // A node put below itself would form a ring that nothing outside owns.
    assert(!holder.IsWithin(*this));
    Node* formerParent = parent;
    holder.Adopt(Detach());
    // The local values stay as they were, so under the new parent the node may lie elsewhere in
    // the world.
    Invalidate();
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnParentChanged();
    // Compared only once the node has its new parent, so a move between two active parents neither
    // deactivates nor activates anything.
    RefreshActivity();
    formerParent->NotifyChildrenChanged();
    holder.NotifyChildrenChanged();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise delete this node while its method runs.
    // The node must have a parent.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->created)
            components[i]->OnChildrenChanged();
}

int Node::SiblingIndex() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent)
        return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating shifts the siblings in between by one place. In A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent->NotifyChildrenChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash))
            continue;
        // When the rest of the path fails below one child, the search goes on with the next of the
        // same name: "a/b" is found even if only the second "a" has a "b".
        if (Node* match = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
            return match;
    }
    return nullptr;
}

// Goes depth first, so a match deep inside an earlier child wins over a later direct child.
Node* Node::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children)
        if (Node* match = child->name == descendantName ? child.get() : child->FindDescendant(descendantName))
            return match;
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    return *components.emplace_back(std::move(component));
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // A component can not become active without this flag. OnCreate comes before the refresh, and
    // so before OnActivate, unless it enables the component itself.
    added.created = true;
    added.OnCreate();
    added.RefreshActivity();
    return added;
}

void Node::RemoveComponent(Component& component) {
    // Brings on OnDeactivate, if the component is active, before OnDestroy.
    component.SetEnabled(false);
    if (std::exchange(component.created, false))
        component.OnDestroy();
    // Looked up after the callbacks, which may have shifted the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    assert(place != components.end());
    // Kept instead of freed here, since the call may come from one of the component's own methods.
    removedComponents.push_back(std::move(*place));
    components.erase(place);
}

void Node::CreateComponents() {
    for (std::size_t i = 0; i < children.size();) {
        Node* child = children[i].get();
        child->CreateComponents();
        i = i < children.size() && children[i].get() == child ? i + 1 : 0;
    }
    // Stops when an OnCreate destroys this node. Components that already had theirs, such as those
    // added by AddComponent, are passed over.
    for (std::size_t i = 0; i < components.size() && !destroyed; ++i)
        if (!std::exchange(components[i]->created, true))
            components[i]->OnCreate();
}

void Node::SetLocalAngle(float degrees) {
    if (degrees == localAngle)
        return;
    localAngle = degrees;
    // The direction of the node's x axis, kept so that the sine and cosine are worked out only
    // when the angle changes.
    localHeading = {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    Invalidate();
}

void Node::SetLocalScale(Vec2 scale) {
    localScale = scale;
    Invalidate();
}

void Node::SetWorldPosition(Vec2 position) {
    // The parent's inverse turns the world position into one relative to the parent, which is what
    // is stored.
    SetLocalPosition(parent ? parent->WorldTransform().Inverse().Point(position) : position);
}

void Node::RefreshWorldTransform() const {
    // The columns are the scaled axes and the origin. At 90 degrees with scale (2, 3) the heading
    // is (0, 1), so x becomes (0, 2) and y becomes (-3, 0).
    const Affine local{localHeading * localScale.x, Vec2(-localHeading.y, localHeading.x) * localScale.y,
                       localPosition};
    // The local transform applies first. Asking the parent for its own brings stale ancestors up
    // to date on the way.
    world = parent ? parent->WorldTransform() * local : local;
    worldIsStale = false;
}

} // namespace Orbek
