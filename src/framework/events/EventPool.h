#pragma once

#include "framework/events/EventHandler.h"
#include "framework/pools/ReferencePool.h"

#include <memory>
#include <optional>
#include <vector>

namespace Orbek {

/// Queues events and delivers them once a tick: in firing order, each to its handlers in the order they subscribed.
class EventPool {
public:
    /// Throws when an equal handler is subscribed already. `EventSubscriber` wraps this and cannot be forgotten.
    void Subscribe(const EventHandler& handler);

    /// Takes effect at once, even for the event being delivered. Does nothing for a handler that is not subscribed.
    void Unsubscribe(const EventHandler& handler);

    bool IsSubscribed(const EventHandler& handler) const;

    /// `Fire<SendTroopEventArgs>(this, unitId, false)`
    template <EventClass Args, class... Payload>
    void Fire(const void* sender, Payload&&... payload) {
        Fire(sender, Args::Create(std::forward<Payload>(payload)...));
    }

    template <EventClass Args>
    void Fire(const void* sender, Args args) {
        args.Sender = sender;
        queue.push_back(std::make_unique<Queued<Args>>(std::move(args)));
    }

    /// Delivers until the queue is empty. A handler that throws is logged and does not stop the others.
    void Dispatch();

private:
    struct QueuedEvent : Reference {
        virtual int Id() const = 0;
        virtual const GameEventArgs& Get() const = 0;
    };

    template <class Args>
    struct Queued final : QueuedEvent {
        explicit Queued(Args&& fired) : args(std::move(fired)) {}
        int Id() const override { return args.Id(); }
        const GameEventArgs& Get() const override { return args; }
        Args args;
    };

    void Deliver(const QueuedEvent& event);

    /// By event id. Unsubscribing leaves a gap, so that a delivery in progress keeps its place.
    std::vector<std::vector<std::optional<EventHandler>>> handlers;
    std::vector<std::unique_ptr<QueuedEvent>> queue;
    std::vector<std::unique_ptr<QueuedEvent>> batch;
    std::optional<int> deliveringId;
};

} // namespace Orbek
