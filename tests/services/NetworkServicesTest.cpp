/*
 * Runs the log upload, the event upload and the server time against an HTTP server on the same
 * machine. StartLoggingTo points the game's configuration at a port, and the server's handler
 * records what arrives, or holds its answer back while hanging is set. The handler runs on the
 * server's threads, so the list of requests is shared under a mutex. Until keeps ticking the game
 * while a test waits, so that its work goes on.
 */
#include "core/util/TimeUtility.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "services/analytics/TDTracking.h"
#include "services/log/CloudLogOutputHandler.h"
#include "services/time/NetUtility.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>

namespace Orbek {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct NetworkServicesTest : GameTest {
    // This body runs before the members are destroyed, so handlers still waiting in their loop are
    // let go before the server is taken down.
    ~NetworkServicesTest() override { hanging = false; }

    void StartLoggingTo(int port) {
        Start({.profile = R"({"userId": "someone"})",
               .config = fmt::format(R"({{"serviceAddr": "localhost:{}", "ServerUrl": "{}", "AppId": "app-secret",
                                         "SDKKey": "sdk-secret", "attributionAppToken": "token-secret"}})",
                                     port, server.Url("/collect"))});
    }
    bool Until(const std::function<bool()>& done) {
        return TickUntil([this] { game->Tick(); }, done);
    }
    bool Drain() {
        return Until([] { return CloudLogOutputHandler::Instance().OpenRequests() == 0; });
    }
    /// The first request whose text holds `part`; empty when none arrives.
    std::string Received(std::string_view part) {
        std::string found;
        // The whole list is searched again after each tick, and the lock is held only during the
        // search, so that new requests can be added in between.
        Until([&] {
            const std::scoped_lock lock(mutex);
            for (const std::string& request : requests)
                if (found.empty() && request.find(part) != std::string::npos)
                    found = request;
            return !found.empty();
        });
        return found;
    }

    // The members the handler uses are declared before the server. They are destroyed after it, so
    // a late handler still finds them.
    std::mutex mutex;
    std::vector<std::string> requests;
    std::atomic<bool> hanging = false;
    LoopbackServer server{[this](httplib::Server& routes) {
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            while (hanging)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::scoped_lock lock(mutex);
            // Host, target and body are joined without separators, so one search or pattern can
            // cover all three.
            requests.push_back(request.get_header_value("Host") + request.target + request.body);
            response.set_content(std::string(10'000, '\xFF'), "nonsense");
        };
        routes.Get("/logstores/.*", record).Post("/collect", record);
        routes.Get("/time", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Date", request.get_param_value("date"));
        });
    }};
};

TEST_F(NetworkServicesTest, BothKindsOfLineArriveInOrderAndEscaped) {
    StartLoggingTo(server.Port());
    // The requests from start-up are finished first, so they use up none of the limit on open
    // requests when the two lines below are sent.
    ASSERT_TRUE(Drain());
    // Without escaping, the & would end the message early and start a new parameter. The pattern
    // below expects %26 for it, %3D for the equals sign, a plus for the space and UTF-8 bytes for
    // the Chinese text.
    Log::Warning("a&b=c 你好");
    TDTracking::Instance().AdClickEvent("x", 14);

    const std::string head = fmt::format("Pellmark-us.localhost:{}/logstores/Pellmark/track\\?APIVersion=0.6.0"
                                         "&GameProgressId=[-0-9a-f]{{36}}",
                                         server.Port());
    const std::string tail = "&Timezone=0&Region=[^&]+&OS=[^&]+&AppVersion=[0-9.]+";
    EXPECT_THAT(Received("Message=a%26b"),
                MatchesRegex(head + "&LogType=ConsoleLog&Level=Warning&Message=a%26b%3Dc\\+%E4%BD%A0%E5%A5%BD" +
                             "&Stack_Trace=[^&]+&Device_Model=[^&]+" + tail));
    EXPECT_THAT(Received("PointType=Ad_Click_Event"),
                MatchesRegex(head + "&LogType=PointLog&UserId=someone&PointType=Ad_Click_Event&PointValue=" +
                             "Key%3AAd_Name\\+Value%3Ax\\+%7CKey%3AAd_Id\\+Value%3A14\\+%7C" + tail));
    // The first event goes out before the user is known, so its id is empty although the profile
    // has one.
    EXPECT_THAT(Received("PointType=Game_Start_Event"), HasSubstr("&UserId=&"));
    EXPECT_NE(Received(R"("event":"Game_Start_Event")"), "") << "the service must be up before the first event";
    EXPECT_THAT(Received(R"("event":"Ad_Click_Event")"), HasSubstr(R"(/collect{"appId":"app-secret")"));

    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        if (file.path().filename() != "config.json") {
            EXPECT_THAT(Files::Read(file).value_or(""), Not(HasSubstr("-secret"))) << file;
        }
    }
}

TEST_F(NetworkServicesTest, AServerThatHangsOrRefusesCostsBoundedRequestsAndNoLogLine) {
    hanging = true;
    // The first pass meets a server that accepts requests but does not answer; port 1 stands for
    // one that refuses the connection.
    for (const int port : {server.Port(), 1}) {
        StartLoggingTo(port);
        const std::size_t linesBefore = log.lines.size();
        constexpr std::size_t Flood = 1000;
        for (std::size_t line = 0; line < Flood; ++line)
            Log::Info("flood");
        EXPECT_EQ(CloudLogOutputHandler::Instance().OpenRequests(), RequestBudget::MaxOpenRequests);
        Wait(1);
        // Exactly 1000 lines are added, so a failed upload must not log anything. Such a line
        // would itself be uploaded and could fail in turn.
        EXPECT_EQ(log.lines.size(), linesBefore + Flood);
    }
    EXPECT_TRUE(Drain());
}

TEST_F(NetworkServicesTest, AServerThatHangsHoldsUpNeitherPlayingNorQuitting) {
    hanging = true;
    StartLoggingTo(server.Port());
    ASSERT_GT(CloudLogOutputHandler::Instance().OpenRequests(), 0);
    const auto start = std::chrono::steady_clock::now();
    Wait(5);
    game.reset();
    // Five seconds of game time and the whole shutdown must fit into three real seconds, so
    // neither may wait for the held requests.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(NetworkServicesTest, AsShippedNothingIsSentAndASecondUploaderRemovesItself) {
    Start();
    Log::Info("a line");
    EXPECT_EQ(CloudLogOutputHandler::Instance().OpenRequests(), 0);

    const Handle<Node> second = Node::Create("second");
    const auto* first = &CloudLogOutputHandler::Instance();
    second->AddComponent<CloudLogOutputHandler>();
    // The handle turns false once its node is gone, so the duplicate has removed its whole node.
    EXPECT_FALSE(second);
    EXPECT_EQ(&CloudLogOutputHandler::Instance(), first);
}

// The url is a copy because the coroutine outlives the call that started it. The flag is a
// reference, so the caller must keep it alive until the routine is done, as ask does by waiting.
Routine AskForTheTime(std::string url, bool& done) {
    co_await Scene::FindComponent<NetUtility>()->IServerTime(url);
    done = true;
}

TEST_F(NetworkServicesTest, OnlyAReadableDateHeaderMovesTheGameClock) {
    Start();
    const auto ask = [this](std::string_view date) {
        bool done = false;
        Routines::Start(Lifetime::Forever(), AskForTheTime(server.Url("/time?date=" + Http::Escape(date)), done));
        EXPECT_TRUE(Until([&] { return done; }));
    };
    ask("the day after tomorrow");
    ask("");
    EXPECT_TRUE(log.Contains("DATE is null"));
    EXPECT_EQ(TimeUtility::local2NetDeltaTicks, 0);

    ask("Fri, 01 May 2026 08:30:00 GMT");
    EXPECT_EQ(FormatDateTime(TimeUtility::GetNetNow()), "2026-05-01T08:30:00");
    // The offset is taken off: 08:30 at +08:00 is 00:30 GMT.
    EXPECT_EQ(FormatDateTime(NetUtility::GMT2Local("Fri, 01 May 2026 08:30:00 GMT+08:00")), "2026-05-01T00:30:00");
    Restart();
    EXPECT_EQ(TimeUtility::local2NetDeltaTicks, 0);
}

} // namespace
} // namespace Orbek
