#pragma once

#include "framework/events/EventPool.h"

namespace Orbek {

/// Keeps a copy of every event of one class that is delivered while it lives.
template <EventClass Args>
class EventRecorder {
public:
    explicit EventRecorder(EventPool& eventPool) : pool(eventPool) { pool.Subscribe(Handler()); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder() { pool.Unsubscribe(Handler()); }

    std::vector<Args> events;

private:
    EventHandler Handler() { return EventHandler::Bind(this, &EventRecorder::Record); }
    void Record(const Args& args) { events.push_back(args); }

    EventPool& pool;
};

} // namespace Orbek
