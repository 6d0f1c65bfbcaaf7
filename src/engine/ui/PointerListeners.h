#pragma once

#include "engine/base/Math.h"

namespace Orbek {

struct InputEvent;

/// For components. A press goes to the nearest node, from the one that was hit upwards, that has such a listener, and
/// there to all of them. Points are screen pixels. A node that is hidden meanwhile hears no more of the press.
class PressListener {
public:
    virtual ~PressListener() = default;

    virtual void OnPointerDown(Vec2) {}
    /// Also when a drag takes the press over.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the pointer was let go over the same node.
    virtual void OnClick(Vec2) {}
};

/// Found in the same way as a `PressListener`, and independently of it.
class DragListener {
public:
    virtual ~DragListener() = default;

    /// The pointer is down; it may never move.
    virtual void OnGrab(Vec2) {}
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
    virtual void OnRelease() {}
    virtual void OnWheel(float /*notches*/) {}
};

/// Told when the pointer comes to be over its node or anything below it, and when it leaves.
class HoverListener {
public:
    virtual ~HoverListener() = default;

    virtual void OnHoverChanged(bool inside) = 0;
};

/// Takes the keyboard from a press on its node until the next press elsewhere.
class KeyListener {
public:
    virtual ~KeyListener() = default;

    virtual void OnKey(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace Orbek
