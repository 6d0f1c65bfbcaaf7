#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Service.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Orbek {

struct HttpRequest {
    /// Only http and https are spoken, and certificates are verified. No redirect leads from https to http.
    std::string url;
    /// Sent as a JSON POST when not empty; otherwise the request is a GET.
    std::string jsonBody{};
    /// The request fails when it cannot connect for this long, or receives less than `minBytesPerSecond` for this long.
    int timeoutSeconds = 15;
    int minBytesPerSecond = 1;
    /// The request fails when the whole of it takes longer; 0 for no limit.
    int totalSeconds = 0;
    /// A longer answer fails the request.
    std::size_t maxBytes = 1 << 20;
    /// Called in the ticks in which more of the body has arrived, with the bytes so far.
    std::function<void(std::size_t)> onProgress{};
};

struct HttpResponse {
    /// Empty when the whole answer arrived with a status of 200 to 299.
    std::string error;
    int status = 0;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::string> headers;

    bool Succeeded() const { return error.empty(); }
};

/// Web requests that never block a tick. Requests still open at shutdown are abandoned.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(HttpResponse)>;

    Http();
    ~Http();

    /// `done` may be empty. It runs in a later tick, never inside this call; when `lifetime` ends first, the request is
    /// abandoned.
    static void Send(Lifetime lifetime, HttpRequest request, Callback done);
    /// Percent-escapes a value for a query string; a blank becomes "+".
    static std::string Escape(std::string_view value);

    void Update();

private:
    struct Transfer;
    struct Pool;
    std::unique_ptr<Pool> pool;
};

} // namespace Orbek
