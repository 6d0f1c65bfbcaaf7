#pragma once

#include "engine/net/Http.h"

namespace Orbek {

/// Sends requests whose answers nobody reads. A server that hangs can tie up only so many; further ones are dropped.
class RequestBudget {
public:
    static constexpr int MaxOpenRequests = 128;

    bool HasRoom() const { return open < MaxOpenRequests; }
    int OpenRequests() const { return open; }

    void Send(HttpRequest request) {
        if (!HasRoom())
            return;
        ++open;
        request.maxBytes = MaxAnswerBytes;
        Http::Send(sending.Get(), std::move(request), [this](const HttpResponse&) { --open; });
    }

private:
    static constexpr std::size_t MaxAnswerBytes = 4096;

    int open = 0;
    LifetimeSource sending;
};

} // namespace Orbek
