/*
 * Each request is sent through the HTTP layer, and its answer is turned into a success or a
 * failure event that carries the caller's user data.
 */
#include "framework/resources/WebRequestManager.h"

#include "engine/net/Http.h"
#include "framework/events/EventPool.h"

namespace Orbek {

void WebRequestManager::AddWebRequest(std::string address, const void* userData) {
    HttpRequest request{.url = std::move(address), .totalSeconds = TimeoutSeconds};
    // The callback uses `this`, so the request is sent with the lifetime that this object owns.
    Http::Send(running.Get(), std::move(request), [this, userData](HttpResponse response) {
        if (response.Succeeded()) {
            events.Fire<WebRequestSuccessEventArgs>(this, std::move(response.body), userData);
        } else {
            events.Fire<WebRequestFailureEventArgs>(this, std::move(response.error), userData);
        }
    });
}

} // namespace Orbek
