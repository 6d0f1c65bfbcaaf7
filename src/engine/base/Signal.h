#pragma once

#include "engine/base/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Orbek {

/// Calls its listeners in the order they connected. A listener stays until its lifetime is over.
/// Listeners may connect, end lifetimes and clear the signal while it is being emitted.
template <class... Args>
class Signal {
public:
    void Connect(Lifetime lifetime, std::function<void(Args...)> callback) {
        // Emitting holds on to the list it started with, so a change makes a new one.
        auto next = std::make_shared<Listeners>();
        if (listeners) {
            for (const Listener& listener : *listeners)
                if (listener.lifetime.Alive())
                    next->push_back(listener);
        }
        next->push_back({std::move(lifetime), std::move(callback)});
        listeners = std::move(next);
    }

    void Emit(Args... args) const {
        const auto current = listeners;
        if (!current)
            return;
        for (const Listener& listener : *current)
            if (listener.lifetime.Alive())
                listener.callback(args...);
    }

    bool HasListeners() const {
        return listeners &&
               std::ranges::any_of(*listeners, [](const Listener& listener) { return listener.lifetime.Alive(); });
    }

    void Clear() { listeners.reset(); }

private:
    struct Listener {
        Lifetime lifetime;
        std::function<void(Args...)> callback;
    };
    using Listeners = std::vector<Listener>;

    std::shared_ptr<const Listeners> listeners;
};

} // namespace Orbek
