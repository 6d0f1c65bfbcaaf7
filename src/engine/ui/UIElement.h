#pragma once

#include "engine/ui/UIRect.h"

#include <optional>

namespace Orbek {

class DrawList;

/// What a node hands down to everything on it and below it.
struct UIContext {
    Affine toScreen;
    /// In screen pixels.
    Rect clip;
    float alpha = 1.0f;
    int sortingOrder = 0;
    bool blocksTaps = true;
};

/// Base of every part of the toolkit: a component that works on its node's `UIRect`.
class UIElement : public Component {
public:
    /// Added to the node when it has none.
    UIRect& GetRect() const {
        if (!rect)
            rect = &GetNode().GetOrAddComponent<UIRect>();
        return *rect;
    }

    /// Changes how the node and all below it are drawn and hit.
    virtual void Influence(UIContext&) const {}
    /// `toScreen` maps the node's own space, in which `GetRect().LocalRect()` lies; `alpha` comes from the groups
    /// above. A custom mesh is an override that calls `DrawList::AddMesh`.
    virtual void Draw(DrawList&, const Affine& /*toScreen*/, float /*alpha*/) const {}

    /// Whether taps inside the rectangle stop here.
    virtual bool CatchesTaps() const { return false; }
    /// A raycast filter: asked about each tap that its node would catch, it lets the tap through by saying no.
    virtual bool KeepsTap(Vec2 /*screenPoint*/) { return true; }

    /// The length that the content needs, for a `ContentFitter` on the same node.
    virtual std::optional<float> PreferredLength(Axis) const { return std::nullopt; }
    /// The rectangle has changed its size while active.
    virtual void OnResized() {}

protected:
    /// Overrides call this.
    void OnCreate() override { GetRect(); }

private:
    mutable UIRect* rect = nullptr;
};

/// Visits the node's active components that are a `T`. The visitor may add components and destroy the node.
template <class T, class Visitor>
void ForEachActive(const Node& node, Visitor&& visit) {
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component* component = node.Components()[i].get();
        if (T* match = component->IsActive() ? dynamic_cast<T*>(component) : nullptr)
            visit(*match);
    }
}

} // namespace Orbek
