#include "framework/events/EventPool.h"

#include "engine/platform/Log.h"
#include "framework/FrameworkException.h"

#include <algorithm>

namespace Orbek {

void EventPool::Subscribe(const EventHandler& handler) {
    const int id = handler.EventId();
    if (IsSubscribed(handler)) {
        throw FrameworkException("Event '{0}' already has this handler.", id);
    }
    if (id >= std::ssize(handlers)) {
        handlers.resize(id + 1);
    }
    if (deliveringId != id) {
        std::erase(handlers[id], std::nullopt);
    }
    handlers[id].emplace_back(handler);
}

void EventPool::Unsubscribe(const EventHandler& handler) {
    if (IsSubscribed(handler)) {
        auto& list = handlers[handler.EventId()];
        std::find(list.begin(), list.end(), handler)->reset();
    }
}

bool EventPool::IsSubscribed(const EventHandler& handler) const {
    if (handler.EventId() >= std::ssize(handlers)) {
        return false;
    }
    const auto& list = handlers[handler.EventId()];
    return std::find(list.begin(), list.end(), handler) != list.end();
}

void EventPool::Dispatch() {
    while (!queue.empty()) {
        batch.swap(queue);
        for (const auto& event : batch) {
            Deliver(*event);
        }
        batch.clear();
    }
}

void EventPool::Deliver(const QueuedEvent& event) {
    const int id = event.Id();
    if (id >= std::ssize(handlers)) {
        return;
    }
    deliveringId = id;
    // By index and by copy: a handler may subscribe others, which then wait for the next event.
    for (std::size_t i = 0, count = handlers[id].size(); i < count; ++i) {
        if (const auto handler = handlers[id][i]) {
            try {
                (*handler)(event.Get());
            } catch (const std::exception& error) {
                Log::Error("An event handler failed: {0}", error.what());
            }
        }
    }
    deliveringId.reset();
}

} // namespace Orbek
