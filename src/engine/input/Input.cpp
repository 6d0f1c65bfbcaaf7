#include "engine/input/Input.h"

namespace Orbek {

void Input::BeginTick() {
    using enum InputEvent::Kind;
    // One tap a tick, however many a slow frame gathered: the next must meet the screen that this one brings about.
    const auto release = std::ranges::find(pending, PointerUp, &InputEvent::kind);
    const auto end = release == pending.end() ? release : release + 1;
    events.assign(pending.begin(), end);
    pending.erase(pending.begin(), end);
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
