#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"

#include <vector>

namespace Orbek {

class Node;
struct InputEvent;

/// Turns raw input into presses, clicks, drags, hovering and typing, and hands them to the listeners on the widgets.
class PointerDispatcher {
public:
    void Dispatch(const InputEvent& event);

    /// The node that a press on `hit` goes to; null when nothing at or above it listens.
    static Node* PressReceiver(Node* hit);

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Hover(Node* hit);
    void Focus(Node* node);
    /// Lets go of whatever is pressed or grabbed, without a click.
    void EndGesture();

    // All of these turn null when their node is hidden.
    Handle<Node> pressed;
    Handle<Node> grabbed;
    Handle<Node> focused;
    std::vector<Handle<Node>> hovered;

    /// Where the pointer went down, or where the drag last was.
    Vec2 dragPoint{0.0f};
    bool dragging = false;
};

} // namespace Orbek
