#pragma once

#include "framework/events/GameEvent.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Orbek {

/// A method of an object, bound to one event class. Two handlers are equal when all three are the same.
class EventHandler {
public:
    /// The method's parameter says which event it handles.
    template <class Owner, class Class, EventClass Args>
    static EventHandler Bind(Owner* owner, void (Class::*method)(const Args&)) {
        using Method = decltype(method);
        return {Args::EventId(), static_cast<Class*>(owner), std::bit_cast<MethodBits>(method),
                [](const EventHandler& self, const GameEventArgs& args) {
                    const auto bound = std::bit_cast<Method>(self.method);
                    (static_cast<Class*>(self.object)->*bound)(static_cast<const Args&>(args));
                }};
    }

    /// For a method that has no use for the payload: `Bind<PlayerCoinChangeEventArgs>(this, &Form::Refresh)`.
    template <EventClass Args, class Owner, class Class>
    static EventHandler Bind(Owner* owner, void (Class::*method)()) {
        using Method = decltype(method);
        return {Args::EventId(), static_cast<Class*>(owner), std::bit_cast<MethodBits>(method),
                [](const EventHandler& self, const GameEventArgs&) {
                    const auto bound = std::bit_cast<Method>(self.method);
                    (static_cast<Class*>(self.object)->*bound)();
                }};
    }

    int EventId() const { return eventId; }
    void operator()(const GameEventArgs& args) const { call(*this, args); }

    bool operator==(const EventHandler& other) const {
        return eventId == other.eventId && object == other.object && method == other.method;
    }

private:
    using MethodBits = std::array<std::uintptr_t, sizeof(void (GameEventArgs::*)()) / sizeof(std::uintptr_t)>;
    using Call = void (*)(const EventHandler&, const GameEventArgs&);

    EventHandler(int id, void* owner, MethodBits bits, Call caller)
        : eventId(id), object(owner), method(bits), call(caller) {}

    int eventId;
    void* object;
    MethodBits method;
    Call call;
};

} // namespace Orbek
