#pragma once

#include "framework/events/EventHandler.h"

#include <vector>

namespace Orbek {

/// A member that holds its owner's subscriptions to `GameEntry::Event()`, so that all can be dropped at once. They end
/// with it at the latest.
///
///     events.Subscribe(this, &Cell::OnFoodChange);                       // void OnFoodChange(const XEventArgs&)
///     events.Subscribe<PlayerCoinChangeEventArgs>(this, &Cell::Refresh); // void Refresh()
class EventSubscriber {
public:
    EventSubscriber() = default;
    EventSubscriber(const EventSubscriber&) = delete;
    EventSubscriber& operator=(const EventSubscriber&) = delete;
    ~EventSubscriber() { UnSubscribeAll(); }

    /// `Args` needs naming only for a method without a parameter. Throws when the handler is subscribed already.
    template <class... Args, class Owner, class Method>
    void Subscribe(Owner* owner, Method method) {
        RequireHandler(owner && method);
        Subscribe(EventHandler::Bind<Args...>(owner, method));
    }

    /// Throws when this subscriber does not hold the handler.
    template <class... Args, class Owner, class Method>
    void UnSubscribe(Owner* owner, Method method) {
        UnSubscribe(EventHandler::Bind<Args...>(owner, method));
    }

    void Subscribe(const EventHandler& handler);
    void UnSubscribe(const EventHandler& handler);
    void UnSubscribeAll();

private:
    static void RequireHandler(bool isValid);

    std::vector<EventHandler> handlers;
};

} // namespace Orbek
