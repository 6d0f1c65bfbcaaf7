/*
 * Checks the HTTP client against a small server inside the test process. The fixture sends a
 * request, makes sure that the answer does not come inside the call, then ticks the engine until
 * the callback has delivered it. The server's routes answer well, redirect, hang or trickle, and
 * the cases pair them with limits that they break. The hanging route shares a flag with the
 * fixture, which has to be raised before the server is taken down.
 */
#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <atomic>

namespace Orbek {
namespace {

struct HttpTest : EngineTest {
    // The body of a destructor runs before the members are destroyed, so the handler of /hang is
    // let out of its loop before the server goes.
    ~HttpTest() override { released = true; }

    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(Lifetime::Forever(), std::move(request),
                   [&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "the answer came inside the call";
        EXPECT_TRUE(TickUntil([&] { Tick(); }, [&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    // Declared ahead of the server because members are destroyed in reverse order: the flag has to
    // outlive the handler that reads it.
    std::atomic<bool> released = false;
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get("/hello", [](const auto&, httplib::Response& response) {
            response.set_header("X-Mood", "fine");
            response.set_content("hello", "text/plain");
        });
        routes.Get("/away",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hosts"); });
        routes.Get("/round", [](const auto&, httplib::Response& response) { response.set_redirect("/round"); });
        routes.Get("/hang", [this](const auto&, auto&) {
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        routes.Get("/trickle", [](const auto&, httplib::Response& response) { Trickle(response); });
    }};

    /// Eight bytes a second for five seconds: not nothing, but too slow.
    static void Trickle(httplib::Response& response) {
        response.set_content_provider(40, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            return sink.write("..", 2);
        });
    }
};

TEST_F(HttpTest, DeliversBodyAndHeadersInALaterTick) {
    HttpResponse response = Fetch({.url = server.Url("/hello")});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.headers["x-mood"], "fine");
}

TEST_F(HttpTest, EveryKindOfFailureIsReportedAsOne) {
    // The body "hello" has 5 bytes against a limit of 4. The trickle's 8 bytes a second fall short
    // of the 100 asked for, and its 5 seconds run past a total of 1.
    for (const HttpRequest& request : {HttpRequest{.url = server.Url("/missing")},
                                       {.url = server.Url("/hello"), .maxBytes = 4},
                                       {.url = server.Url("/hang"), .timeoutSeconds = 1},
                                       {.url = server.Url("/trickle"), .timeoutSeconds = 1, .minBytesPerSecond = 100},
                                       {.url = server.Url("/trickle"), .totalSeconds = 1},
                                       {.url = server.Url("/away")},
                                       {.url = server.Url("/round")},
                                       {.url = "file:///etc/hosts"},
                                       {.url = "http://127.0.0.1:1/"},
                                       {.url = ""}})
        EXPECT_FALSE(Fetch(request).Succeeded()) << request.url;
}

TEST_F(HttpTest, ACertificateThatNoAuthoritySignedIsRefused) {
    const LoopbackServer secure = LoopbackServer::SelfSigned(
        [](httplib::Server& routes) { routes.Get("/", [](const auto&, auto& response) { response.body = "hi"; }); });
    EXPECT_EQ(Fetch({.url = secure.Url("/")}).error, "SSL peer certificate or SSH remote key was not OK");
}

TEST_F(HttpTest, ARequestDiesWithItsOwner) {
    LifetimeSource owner;
    Http::Send(owner.Get(), {.url = server.Url("/hello")}, [](const HttpResponse&) { FAIL(); });
    owner.End();
    // A second request is run to its end so that ticks go by in which the first one's answer would
    // have reached its callback and failed the test.
    Fetch({.url = server.Url("/hello")});
}

} // namespace
} // namespace Orbek
