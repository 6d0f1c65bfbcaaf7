#pragma once

#include "engine/base/Lifetime.h"
#include "framework/events/GameEvent.h"

#include <string>

namespace Orbek {

class EventPool;

struct WebRequestSuccessEventArgs : GameEvent<WebRequestSuccessEventArgs> {
    std::string ResponseBytes;
    const void* UserData;
};

struct WebRequestFailureEventArgs : GameEvent<WebRequestFailureEventArgs> {
    std::string ErrorMessage;
    const void* UserData;
};

/// Web requests whose answers arrive as events.
class WebRequestManager {
public:
    /// A request that takes longer in all fails, so that a server that answers slowly holds nobody up for good.
    static constexpr int TimeoutSeconds = 30;

    explicit WebRequestManager(EventPool& eventPool) : events(eventPool) {}

    /// Sends a GET; one of the two events above follows, with `userData`.
    void AddWebRequest(std::string address, const void* userData);

private:
    EventPool& events;
    LifetimeSource running;
};

} // namespace Orbek
