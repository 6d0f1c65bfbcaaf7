#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <span>
#include <string>
#include <vector>

namespace Orbek {

/// One thing that the player did. There is one pointer: the mouse, or the first finger on the screen.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Backspace, Enter };

    Kind kind = Kind::PointerMove;
    /// Screen pixels from the bottom left, for pointer and wheel events.
    Vec2 position{0.0f};
    /// Notches, positive away from the player.
    float wheel = 0.0f;
    std::string text{};
};

/// Collects what the window or a script reports between ticks, and presents it to the next tick.
class Input : public Service<Input> {
public:
    void Push(InputEvent event) { pending.push_back(std::move(event)); }
    void BeginTick();

    /// This tick's events, oldest first.
    static std::span<const InputEvent> Events() { return Get().events; }
    static Vec2 PointerPosition() { return Get().position; }
    static bool PointerHeld() { return Get().held; }
    static bool PointerWentDown() { return Happened(InputEvent::Kind::PointerDown); }

private:
    static bool Happened(InputEvent::Kind kind);

    std::vector<InputEvent> pending;
    std::vector<InputEvent> events;
    Vec2 position{0.0f};
    bool held = false;
};

} // namespace Orbek
