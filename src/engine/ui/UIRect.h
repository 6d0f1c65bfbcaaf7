#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace Orbek {

/// Indexes a `Vec2`.
enum Axis { AxisX = 0, AxisY = 1 };

/// Room kept free inside each edge of a rectangle.
struct Insets {
    /// Left and bottom.
    Vec2 min{0.0f};
    /// Right and top.
    Vec2 max{0.0f};

    /// From a template's [left, top, right, bottom].
    static Insets Read(const Properties& properties, std::string_view key);

    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
    Vec2 Total() const { return min + max; }
};

/// Reads a point of a rectangle in 0..1, given as [x, y] or by a name such as "top-left".
Vec2 ReadPlace(const Properties& properties, std::string_view key, Vec2 fallback);

/// A node's rectangle, tied to its parent's by anchors.
///
/// The node's local position is where the pivot is, so anything that moves the node moves the rectangle; when the
/// parent's rectangle changes, the node is moved along with its anchors. Local values are design pixels, and the world
/// space of all widgets is screen pixels from the bottom left.
class UIRect : public Component {
public:
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    Vec2 Pivot() const { return pivot; }
    /// Around the pivot, in the node's own space.
    Rect LocalRect() const { return Rect::FromSize(-pivot * size, size); }
    Rect ScreenRect() const { return GetNode().WorldTransform().Bounds(LocalRect()); }
    /// The bounds in the space of another node.
    Rect RectIn(const Node& other) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return GetNode().WorldTransform().Inverse().Point(screenPoint); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// From the anchor to the pivot: what a template calls `pos`.
    Vec2 AnchoredPosition() const { return GetNode().LocalPosition() - anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { GetNode().SetLocalPosition(anchorPoint + position); }

    /// Counts only in the directions in which the rectangle does not stretch.
    void SetSize(Vec2 value);
    void SetSize(Axis axis, float length);
    /// In 0..1 of the parent's rectangle. The rectangle stretches in a direction in which the two differ.
    void SetAnchors(Vec2 min, Vec2 max);
    bool Stretches(Axis axis) const { return anchorMin[axis] != anchorMax[axis]; }
    /// Covers the parent's rectangle but for `insets`.
    void StretchOverParent(const Insets& insets = {});
    /// Makes the rectangle span from `start`, in the parent's space, over `length`.
    void Place(Axis axis, float start, float length);

    UIRect* ParentRect() const;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override { Resolve(); }
    void OnParentChanged() override { Resolve(); }

private:
    /// Works out the size and the anchor point from the parent's rectangle, and passes a change on.
    void Resolve();
    void AnnounceResize();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 fixedSize{0.0f};
    Insets margins;

    Vec2 size{0.0f};
    Vec2 anchorPoint{0.0f};
};

} // namespace Orbek
