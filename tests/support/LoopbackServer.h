#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace Orbek {

/// A real web server on a free port of this machine, for as long as the object lives.
class LoopbackServer {
public:
    /// `route` sets up the handlers, which run on the server's own threads.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& route) {
        server.set_keep_alive_max_count(1);
        route(server);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }

    int Port() const { return port; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

/// Calls `tick` until `done`, leaving real time for the network in between. False when half a minute was not enough.
inline bool TickUntil(const std::function<void()>& tick, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        tick();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Orbek
