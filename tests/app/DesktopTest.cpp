#include "engine/platform/Version.h"
#include "framework/releases/PackedFile.h"
#include "framework/releases/VersionList.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/ReleaseSite.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <regex>
#include <thread>

namespace Orbek {
namespace {

constexpr glm::ivec2 WindowSize{375, 667};

int TimesIn(std::string_view text, std::string_view part) {
    int times = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++times;
    return times;
}

/// Plays the real program in a real window. Where to click is learnt from a rehearsal without one, and how far the game
/// has come is read from the analytics that it keeps.
class DesktopTest : public GameTest {
protected:
    void Rehearse(const std::string& path) {
        ASSERT_TRUE(game->WaitUntil([&] { return IsShown(path); })) << path;
        places[path] = Playtest::CenterOf(path);
        Tap(path);
    }

    void OpenWindow(const std::vector<std::string>& options = {}) {
        ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
        display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
        program.emplace(GameCommand(options));
    }

    std::vector<std::string> GameCommand(const std::vector<std::string>& options = {}) const {
        std::vector<std::string> command{"env",
                                         display,
                                         "SDL_VIDEODRIVER=x11",
                                         "ALSOFT_DRIVERS=null",
                                         ChildProcess::Built("orbek"),
                                         "--data-dir",
                                         home.Path(),
                                         "--size",
                                         fmt::format("{}x{}", WindowSize.x, WindowSize.y)};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    /// The id of the window of that title, or nothing while there is none.
    std::optional<std::string> WindowNamed(const std::string& title) const {
        ChildProcess search({"env", display, "xwininfo", "-name", title});
        if (search.Finish() != 0)
            return std::nullopt;
        std::smatch id;
        const std::string said = search.Output();
        return std::regex_search(said, id, std::regex("Window id: (0x[0-9a-f]+)")) ? std::optional(id[1].str())
                                                                                   : std::nullopt;
    }

    void Click(const std::string& path) const {
        const glm::ivec2 place = places.at(path);
        ChildProcess({"env", display, "xdotool", "mousemove", std::to_string(place.x), std::to_string(place.y), "click",
                      "1", "sleep", "0.3"})
            .Finish();
    }

    bool HasReported(std::string_view event, const char* journal = "analytics.jsonl") const {
        return Files::Read(home / journal).value_or("").find(event) != std::string::npos;
    }

    void ClickUntil(const std::vector<std::string>& paths, std::string_view event) const {
        ASSERT_TRUE(Eventually([&] {
            for (const std::string& path : paths)
                if (!HasReported(event))
                    Click(path);
            return HasReported(event);
        })) << event
            << ' ' << program->Errors();
    }

    nlohmann::json Saved() const { return nlohmann::json::parse(Files::Read(home / "player.es3").value())["userData"]; }

    std::map<std::string, Vec2> places;
    TempDirectory home;
    // The screen is as large as the window, so that both count pixels from the same corner.
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                         fmt::format("{}x{}x24", WindowSize.x, WindowSize.y)}};
    std::string display;
    std::optional<ChildProcess> program;
};

TEST_F(DesktopTest, ANewPlayerPlaysTheFirstMinutesWithTheMouseAndSignalsSave) {
    Start({.size = WindowSize, .agreed = false});
    Rehearse("UIAgreementForm/Accept");
    WaitForMainScreen();
    Rehearse("UIBattlePrepareForm/battle_btn");
    Wait(1);
    Rehearse("UIBattlingForm/UnitUpgradeInfo");
    ASSERT_TRUE(game->WaitUntil([] { return Profile().currentEpisodeLevel == 2; }));
    Rehearse("UIBattlingForm/pause_btn");
    Rehearse("UIBattlePauseForm/end_battle_btn");
    Rehearse("UISettlementForm/home_btn");

    OpenWindow();
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIAgreementForm/Accept"}, "Player_Regist_Event"));
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlePrepareForm/battle_btn"}, "MainLine_Start_Event"));
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlingForm/UnitUpgradeInfo"}, "Pass_Level_Unit_Event"));
    ASSERT_NO_FATAL_FAILURE(
        ClickUntil({"UIBattlingForm/pause_btn", "UIBattlePauseForm/end_battle_btn"}, "MainLine_End_Reward_Event"));
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UISettlementForm/home_btn"}, "MainLineLevelEnd"));
    EXPECT_EQ(program->Stop(SIGTERM), 0);
    EXPECT_THAT(program->Errors(), testing::Not(testing::HasSubstr("error")));
    EXPECT_GT(Saved()["coinNum"]["f"], 0);

    std::filesystem::remove(home / "actions.jsonl");
    OpenWindow();
    // The login is reported earlier, while the scene is still loading and a shutdown does not save.
    ASSERT_TRUE(Eventually([&] { return HasReported("EnterGame", "actions.jsonl"); }));
    EXPECT_EQ(program->Stop(SIGINT), 0);
    EXPECT_EQ(Saved()["totalPlayNum"], 2);
}

TEST_F(DesktopTest, AClosedTerminalOrALostDisplayKeepsTheRun) {
    Start({.size = WindowSize});
    Rehearse("UIBattlePrepareForm/battle_btn");
    Wait(1);
    Rehearse("UIBattlingForm/UnitUpgradeInfo");
    home.Write("settings.json", R"({"Agreement": true})");
    const auto playTheFirstLevel = [&] {
        std::filesystem::remove(home / "analytics.jsonl");
        OpenWindow();
        ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlePrepareForm/battle_btn"}, "MainLine_Start_Event"));
        ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlingForm/UnitUpgradeInfo"}, "Pass_Level_Unit_Event"));
    };

    ASSERT_NO_FATAL_FAILURE(playTheFirstLevel());
    EXPECT_EQ(program->Stop(SIGHUP), 0) << program->Errors();
    EXPECT_EQ(Saved()["battleCountNum"], 1);
    const float coins = Saved()["coinNum"]["f"];
    EXPECT_GT(coins, 0);

    ASSERT_NO_FATAL_FAILURE(playTheFirstLevel());
    EXPECT_EQ(server.Stop(SIGKILL), -SIGKILL);
    EXPECT_EQ(program->Finish(), 1);
    EXPECT_THAT(program->Errors(), testing::HasSubstr("The connection to the display is lost"));
    EXPECT_EQ(Saved()["battleCountNum"], 2);
    EXPECT_GT(Saved()["coinNum"]["f"], coins);
}

// Started from the desktop's menu, the game has no terminal to say it on.
TEST_F(DesktopTest, ASecondCopyOnTheSameFolderIsRefusedInAWindowToo) {
    home.Write("settings.json", R"({"Agreement": true})");
    OpenWindow();
    ASSERT_TRUE(Eventually([&] { return HasReported("EnterGame", "actions.jsonl"); })) << program->Errors();

    ChildProcess second(GameCommand());
    std::optional<std::string> box;
    ASSERT_TRUE(Eventually([&] { return (box = WindowNamed("Orbek cannot start")).has_value(); })) << second.Errors();
    ChildProcess({"env", display, "xdotool", "windowfocus", *box, "key", "Return"}).Finish();
    ASSERT_TRUE(Eventually([&] { return !WindowNamed("Orbek cannot start"); }));
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Errors(), testing::HasSubstr("another copy of the game is already running"));
    EXPECT_EQ(program->Stop(SIGTERM), 0);
}

// The loading screen is drawn before the update check, which is the only way to a fixed release.
TEST_F(DesktopTest, AnInstalledReleaseWithADamagedPictureStartsOnTheShippedOne) {
    constexpr auto Page = "Assets/GameMain/Res/Atlas/Loading-0.png";
    const PackedFile damaged = Pack("").file;
    const VersionList release{1, {{Page, "", {"0"}, damaged}}};
    home.Write("resources/files/" + damaged.PlainName(), "");
    home.Write("resources/latest.json", release.ToText());
    home.Write(fmt::format("resources/installed-{0}.json", ApplicationVersion()), release.ToText());
    const auto config = home.Write(
        "config.json", R"({"resourceMode": "updatable", "CheckVersionUrl": "http://nothing.localhost:9/{0}"})");

    OpenWindow({"--config", config.string()});
    ASSERT_TRUE(Eventually([&] {
        const std::string errors = program->Errors();
        return errors.find("Check version failure") != errors.npos || errors.find("Unhandled") != errors.npos;
    }));
    // Long enough for the page to be decoded and drawn.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(program->Stop(SIGTERM), 0) << program->Errors();
    EXPECT_THAT(program->Errors(), testing::HasSubstr("Loading.spriteatlas' of the update can not be used"));
}

// A release is the publisher's to get right, and only the update check can bring a fixed one. So a start that ends
// with a release before the main screen sets that release aside, and the next start plays on the shipped files.
TEST_F(DesktopTest, AReleaseThatEndsEveryStartIsSetAsideAndAFixedOneInstallsAtTheStartAfter) {
    Start({.size = WindowSize, .agreed = false});
    Rehearse("UIAgreementForm/Accept");
    WaitForMainScreen();
    Rehearse("UIBattlePrepareForm/battle_btn");

    TempDirectory site;
    std::mutex mutex;
    std::vector<std::string> requests;
    const LoopbackServer releases([&](httplib::Server& routes) {
        routes.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
            const auto bytes = Files::Read(site / request.path.substr(1));
            response.status = bytes ? 200 : 404;
            response.body = bytes.value_or("");
            const std::lock_guard lock(mutex);
            requests.push_back(request.path);
        });
    });
    const auto config = home.Write(
        "config.json",
        fmt::format(R"({{"resourceMode": "updatable", "CheckVersionUrl": "{0}/{{0}}/version.json"}})", releases.Url()));
    const auto log = [&] { return Files::Read(home / "orbek.log").value_or(""); };
    const auto open = [&] {
        std::filesystem::remove(home / "orbek.log");
        std::filesystem::remove(home / "analytics.jsonl");
        const std::lock_guard lock(mutex);
        requests.clear();
        OpenWindow({"--config", config.string()});
    };
    const auto logged = [&](std::string_view line) {
        return Eventually([&] { return log().find(line) != std::string::npos; });
    };
    const auto requested = [&] {
        const std::lock_guard lock(mutex);
        return requests;
    };
    constexpr auto Notice = "Assets/GameMain/Configs/Notice.txt";
    constexpr auto SetAside = "Resource version '1' is set aside";

    // The terms hold the first start before the main screen, where the release ends it as an abort would.
    PublishAsIs(site, releases.Url(), 1, {{Notice, "first"}});
    open();
    ASSERT_TRUE(logged("Resource version '1' takes effect.")) << program->Errors();
    EXPECT_EQ(program->Stop(SIGABRT), -SIGABRT);

    open();
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIAgreementForm/Accept"}, "Player_Regist_Event"));
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlePrepareForm/battle_btn"}, "MainLine_Start_Event"));
    EXPECT_EQ(program->Stop(SIGTERM), 0);
    EXPECT_EQ(TimesIn(program->Errors(), SetAside), 1) << program->Errors();
    EXPECT_THAT(log(), testing::Not(testing::HasSubstr("takes effect")));
    EXPECT_THAT(requested(), testing::ElementsAre("/Android/version.json"));

    // It stays aside while the server still has it.
    open();
    ASSERT_TRUE(logged("Check resources complete")) << program->Errors();
    EXPECT_EQ(program->Stop(SIGTERM), 0);
    EXPECT_THAT(program->Errors(), testing::Not(testing::HasSubstr(SetAside)));
    EXPECT_THAT(log(), testing::Not(testing::HasSubstr("takes effect")));
    EXPECT_THAT(requested(), testing::ElementsAre("/Android/version.json"));

    const VersionList fixed = PublishAsIs(site, releases.Url(), 2, {{Notice, "second"}});
    open();
    ASSERT_TRUE(logged("Resource version '2' takes effect.")) << program->Errors();
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlePrepareForm/battle_btn"}, "MainLine_Start_Event"));
    EXPECT_EQ(program->Stop(SIGTERM), 0);
    EXPECT_THAT(requested(), testing::Contains("/Android/" + fixed.resources[0].file.ZipName()));

    // A start that came through and ended cleanly counts for the release, not against it.
    open();
    ASSERT_TRUE(logged("Check resources complete")) << program->Errors();
    EXPECT_EQ(program->Stop(SIGTERM), 0);
    EXPECT_THAT(log(), testing::HasSubstr("Resource version '2' takes effect."));
    EXPECT_THAT(program->Errors(), testing::Not(testing::HasSubstr("set aside")));
}

} // namespace
} // namespace Orbek
