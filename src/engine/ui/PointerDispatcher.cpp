/*
 * Turns each input event into calls on listeners, found by climbing from the node under the
 * pointer. A press takes two targets at once, one to be pressed and one to be grabbed. A move that
 * goes far enough gives up the pressed one in favour of the drag, and a release ends both before
 * it decides on a click. Hover and keyboard focus are kept apart from this and outlive the
 * gesture.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerListeners.h"
#include "engine/ui/UISystem.h"

#include <utility>

namespace Orbek {
namespace {

/// How far a press may wander before it becomes a drag, in design pixels.
constexpr float DragThreshold = 14.0f;

// Starts with the node itself and counts active listeners only. Running off the root returns null.
template <class Listener>
Node* NearestWith(Node* node) {
    for (; node; node = node->Parent()) {
        bool listens = false;
        ForEachActive<Listener>(*node, [&](const Listener&) { listens = true; });
        if (listens)
            break;
    }
    return node;
}

Handle<Node> WhileShown(Node* node) {
    return node ? Handle<Node>(*node, node->WhileActive()) : Handle<Node>();
}

// `type_identity_t` leaves the argument types to be deduced from the method alone, so arguments
// convert to what it takes. An empty target is skipped.
template <class Listener, class... Args>
void Send(const Handle<Node>& target, void (Listener::*method)(Args...), std::type_identity_t<Args>... args) {
    if (const Node* node = target.Get())
        ForEachActive<Listener>(*node, [&](Listener& listener) { (listener.*method)(args...); });
}

} // namespace

Node* PointerDispatcher::PressReceiver(Node* hit) {
    return NearestWith<PressListener>(hit);
}

void PointerDispatcher::Dispatch(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        return Press(event.position);
    case InputEvent::Kind::PointerMove:
        return Move(event.position);
    case InputEvent::Kind::PointerUp:
        return Release(event.position);
    case InputEvent::Kind::Wheel:
        // The wheel goes to what lies under the pointer now, whatever is grabbed.
        return Send(NearestWith<DragListener>(UISystem::HitTest(event.position)), &DragListener::OnWheel, event.wheel);
    case InputEvent::Kind::Text:
    case InputEvent::Kind::Backspace:
    case InputEvent::Kind::Enter:
        return Send(focused, &KeyListener::OnKey, event);
    }
}

void PointerDispatcher::Press(Vec2 point) {
    EndGesture();
    Node* hit = UISystem::HitTest(point);
    // Both are taken before any listener runs, so a node that a hover or focus callback hides is
    // skipped below.
    pressed = WhileShown(PressReceiver(hit));
    grabbed = WhileShown(NearestWith<DragListener>(hit));
    dragPoint = point;
    Hover(hit);
    Focus(NearestWith<KeyListener>(hit));
    Send(pressed, &PressListener::OnPointerDown, point);
    Send(grabbed, &DragListener::OnGrab, point);
}

void PointerDispatcher::Move(Vec2 point) {
    Hover(UISystem::HitTest(point));
    if (!grabbed)
        return;
    // At a scale factor of 2 the pointer must travel 28 screen pixels. Until then `dragPoint`
    // stays put, so the first drag reports the whole way from the press.
    if (!dragging && glm::distance(point, dragPoint) < DragThreshold * CanvasScaler::ScaleFactor())
        return;
    dragging = true;
    // Emptying `pressed` is what keeps the later release from clicking.
    Send(std::exchange(pressed, {}), &PressListener::OnPointerUp);
    Send(grabbed, &DragListener::OnDrag, point, point - std::exchange(dragPoint, point));
}

void PointerDispatcher::Release(Vec2 point) {
    // Copied because `EndGesture` empties `pressed`.
    const Handle<Node> target = pressed;
    EndGesture();
    if (target && PressReceiver(UISystem::HitTest(point)) == target.Get())
        Send(target, &PressListener::OnClick, point);
}

void PointerDispatcher::EndGesture() {
    dragging = false;
    Send(std::exchange(grabbed, {}), &DragListener::OnRelease);
    Send(std::exchange(pressed, {}), &PressListener::OnPointerUp);
}

void PointerDispatcher::Hover(Node* hit) {
    std::vector<Handle<Node>> now;
    for (Node* node = NearestWith<HoverListener>(hit); node; node = NearestWith<HoverListener>(node->Parent()))
        now.push_back(WhileShown(node));
    // The new list is stored before anyone is told. Nodes in both lists hear nothing, and leaving
    // is reported before entering.
    const auto before = std::exchange(hovered, now);
    const auto tellOthers = [](const auto& nodes, const auto& except, bool inside) {
        for (const Handle<Node>& node : nodes)
            if (std::ranges::find(except, node.Get(), &Handle<Node>::Get) == except.end())
                Send(node, &HoverListener::OnHoverChanged, inside);
    };
    tellOthers(before, now, false);
    tellOthers(now, before, true);
}

void PointerDispatcher::Focus(Node* node) {
    // A press where nothing takes keys passes null and so clears the focus.
    if (node != focused.Get())
        Send(std::exchange(focused, WhileShown(node)), &KeyListener::OnFocusLost);
}

} // namespace Orbek
