/*
 * Turns anchors, margins, pivot and a fixed size into a rectangle's actual size and its node's
 * position. Configure and the size and anchor setters store their inputs and end in Resolve, which
 * compares its results with the cached size and anchor point. A new size goes on through
 * AnnounceResize to the Resolve of each child rectangle, so a change travels down the tree and
 * stops where sizes stay the same.
 */
#include "engine/ui/UIRect.h"

#include "engine/scene/Properties.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/UIElement.h"

#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const NamedAnchors AnchorNames[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

// Null means either that the key gave no string or that the name is unknown; only the second draws
// a complaint.
const NamedAnchors* ReadAnchors(const Properties& properties, std::string_view key) {
    std::string name;
    if (!properties.Read(key, name))
        return nullptr;
    for (const NamedAnchors& anchors : AnchorNames)
        if (anchors.name == name)
            return &anchors;
    properties.Complain(key, "names no known place");
    return nullptr;
}

} // namespace

Insets Insets::Read(const Properties& properties, std::string_view key) {
    // The list runs left, top, right, bottom while y grows upwards, so [1, 2, 3, 4] becomes min
    // (1, 4) and max (3, 2).
    const auto edges = properties.Get(key, Vec4(0.0f));
    return {{edges[0], edges[3]}, {edges[2], edges[1]}};
}

Vec2 ReadPlace(const Properties& properties, std::string_view key, Vec2 fallback) {
    if (const nlohmann::json* value = properties.Raw(key); value && !value->is_string())
        return properties.Get(key, fallback);
    const NamedAnchors* place = ReadAnchors(properties, key);
    // A point needs one corner only, so a stretching name yields its lower left: "stretch-right"
    // gives (1, 0).
    return place ? place->min : fallback;
}

void UIRect::Configure(const Properties& properties) {
    if (const NamedAnchors* anchors = ReadAnchors(properties, "anchor")) {
        anchorMin = anchors->min;
        anchorMax = anchors->max;
    }
    // Read after the named anchors, so that explicit numbers override the name.
    properties.Read("anchorMin", anchorMin);
    properties.Read("anchorMax", anchorMax);
    properties.Read("size", fixedSize);
    pivot = ReadPlace(properties, "pivot", pivot);
    margins = Insets::Read(properties, "margins");
    Resolve();
}

Rect UIRect::RectIn(const Node& other) const {
    // These are the bounds of the transformed corners, so a turned rectangle yields a larger,
    // upright one.
    return (other.WorldTransform().Inverse() * GetNode().WorldTransform()).Bounds(LocalRect());
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const Rect bounds = ScreenRect();
    // The bounds reject most points and any rectangle without area before a matrix is inverted.
    // The local test then excludes the corners that the bounds of a turned rectangle add.
    return !bounds.Empty() && bounds.Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void UIRect::SetSize(Vec2 value) {
    fixedSize = value;
    Resolve();
}

void UIRect::SetSize(Axis axis, float length) {
    fixedSize[axis] = length;
    Resolve();
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void UIRect::StretchOverParent(const Insets& insets) {
    // Stored first, because SetAnchors resolves with them.
    margins = insets;
    SetAnchors(Vec2(0.0f), Vec2(1.0f));
    SetAnchoredPosition(Vec2(0.0f));
}

void UIRect::Place(Axis axis, float start, float length) {
    // Equal anchors end the stretching on this axis; otherwise the length set next would not
    // count.
    anchorMax[axis] = anchorMin[axis];
    SetSize(axis, length);
    // Read only after SetSize, whose Resolve may move the node. With start 10, length 40 and pivot
    // 0.5 the pivot lands at 30.
    Vec2 position = GetNode().LocalPosition();
    position[axis] = start + pivot[axis] * length;
    GetNode().SetLocalPosition(position);
}

UIRect* UIRect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<UIRect>() : nullptr;
}

void UIRect::Resolve() {
    const UIRect* parent = ParentRect();
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    const Rect between = margins.Shrink({outer.min + anchorMin * outer.Size(), outer.min + anchorMax * outer.Size()});

    Vec2 newSize = fixedSize;
    Vec2 newAnchorPoint = outer.min + anchorMin * outer.Size();
    for (const Axis axis : {AxisX, AxisY}) {
        if (!Stretches(axis))
            continue;
        // Margins wider than the span give 0, not a negative size.
        newSize[axis] = std::max(between.Size()[axis], 0.0f);
        // A parent spanning 0 to 200, full stretch and margins of 10 and 30 leave 10 to 170: size
        // 160 and, with pivot 0.5, anchor point 90.
        newAnchorPoint[axis] = between.min[axis] + pivot[axis] * newSize[axis];
    }

    if (newAnchorPoint != anchorPoint) {
        // Taken against the old anchor point, so the node keeps its distance: at 60 with the
        // anchor moving from 50 to 80, it goes to 90.
        const Vec2 offset = AnchoredPosition();
        anchorPoint = newAnchorPoint;
        SetAnchoredPosition(offset);
    }
    if (newSize != size) {
        size = newSize;
        AnnounceResize();
    }
}

void UIRect::AnnounceResize() {
    for (const auto& child : GetNode().Children())
        if (auto* rect = child->GetComponent<UIRect>())
            rect->Resolve();
    // Children were resolved above even in an inactive tree, so their sizes are right once it is
    // shown; only the callbacks and the layout are held back.
    if (!IsActive())
        return;
    ForEachActive<UIElement>(GetNode(), [](UIElement& element) { element.OnResized(); });
    LayoutQueue::Get().MarkDirty(*this);
}

} // namespace Orbek
