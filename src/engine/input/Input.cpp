#include "engine/input/Input.h"

namespace Orbek {

void Input::BeginTick() {
    using enum InputEvent::Kind;
    events.clear();
    events.swap(pending);
    for (const InputEvent& event : events) {
        if (event.kind == PointerDown || event.kind == PointerUp)
            held = event.kind == PointerDown;
        if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp)
            position = event.position;
    }
}

bool Input::Happened(InputEvent::Kind kind) {
    return std::ranges::any_of(Events(), [kind](const InputEvent& event) { return event.kind == kind; });
}

} // namespace Orbek
