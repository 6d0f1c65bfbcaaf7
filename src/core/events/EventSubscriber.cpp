/*
 * Mirrors in a list each handler it passes to the event manager, so that all of them can be
 * withdrawn together.
 */
#include "core/events/EventSubscriber.h"

#include "core/startup/GameEntry.h"
#include "framework/Framework.h"
#include "framework/FrameworkException.h"

namespace Orbek {

void EventSubscriber::RequireHandler(bool isValid) {
    if (!isValid)
        throw FrameworkException("Event handler is invalid.");
}

void EventSubscriber::Subscribe(const EventHandler& handler) {
    // Goes first: if it throws for a duplicate, the list does not gain a second entry.
    GameEntry::Event().Subscribe(handler);
    handlers.push_back(handler);
}

void EventSubscriber::UnSubscribe(const EventHandler& handler) {
    if (std::erase(handlers, handler) == 0)
        throw FrameworkException("Event '{0}' not exists specified handler.", handler.EventId());
    GameEntry::Event().Unsubscribe(handler);
}

void EventSubscriber::UnSubscribeAll() {
    // An owner may outlive the framework at shutdown; then there is no manager to call.
    if (Framework::Exists())
        for (const EventHandler& handler : handlers)
            GameEntry::Event().Unsubscribe(handler);
    handlers.clear();
}

} // namespace Orbek
