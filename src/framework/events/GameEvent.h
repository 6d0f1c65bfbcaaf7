#pragma once

#include "framework/TypeInfo.h"

#include <concepts>
#include <utility>

namespace Orbek {

/// What every event carries. It belongs to the event pool: a handler must not keep it.
struct GameEventArgs {
    /// Who fired the event. For comparing only: the sender may be gone by the time the event is delivered.
    const void* Sender = nullptr;
};

/// Base of an event class, which is otherwise nothing but its payload:
///
///     struct FoodDropEventArgs : GameEvent<FoodDropEventArgs> { BIorF FoodNum; Vec2 Position; };
template <class Args>
struct GameEvent : GameEventArgs {
    /// Unique to the class within one run.
    static int EventId() { return TypeNumbers<GameEventArgs>::Of<Args>(); }
    int Id() const { return EventId(); }

    /// Takes the payload in the order of its fields.
    template <class... Payload>
    static Args Create(Payload&&... payload) {
        return Args{{}, std::forward<Payload>(payload)...};
    }
};

template <class Args>
concept EventClass = std::derived_from<Args, GameEvent<Args>>;

} // namespace Orbek
