#include "engine/platform/Version.h"
#include "framework/releases/PackedFile.h"
#include "framework/releases/VersionList.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/ReleaseSite.h"
#include "support/ScreenCapture.h"
#include "support/ShippedSprite.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <set>

namespace Orbek {
namespace {

constexpr glm::ivec2 WindowSize{375, 667};
constexpr auto UnreachableCheck =
    R"({"resourceMode": "updatable", "CheckVersionUrl": "http://nothing.localhost:9/{0}"})";

int TimesIn(std::string_view text, std::string_view part) {
    int times = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++times;
    return times;
}

/// Within what scaling a flat patch of a page may round.
bool LooksLike(Pixel shown, Pixel color) {
    return std::max({std::abs(shown.r - color.r), std::abs(shown.g - color.g), std::abs(shown.b - color.b)}) <= 8;
}

std::string Describe(Pixel pixel) {
    return fmt::format("rgb({}, {}, {})", pixel.r, pixel.g, pixel.b);
}

/// Of the pixels in `rect`, from the top left.
double ShareOf(const Bitmap& screen, const Rect& rect, Pixel color) {
    int all = 0;
    int alike = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            ++all;
            alike += LooksLike(screen.At(x, y), color);
        }
    }
    return all == 0 ? 0 : static_cast<double>(alike) / all;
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

    /// `addressSpace`, when there is one, is all that the game may take.
    void OpenWindow(const std::vector<std::string>& options = {},
                    const std::string& game = ChildProcess::Built("orbek"), std::int64_t addressSpace = 0) {
        ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
        display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
        const std::vector<std::string> command = GameCommand(options, game);
        program.emplace(addressSpace > 0 ? ChildProcess::InLittleMemory(command, addressSpace) : command);
    }

    /// `game` is a copy of the program or the one that the build made.
    std::vector<std::string> GameCommand(const std::vector<std::string>& options = {},
                                         const std::string& game = ChildProcess::Built("orbek")) const {
        std::vector<std::string> command{"env",
                                         display,
                                         "SDL_VIDEODRIVER=x11",
                                         "ALSOFT_DRIVERS=null",
                                         game,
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

    /// What the window shows.
    Bitmap Screen() const { return CaptureScreen(display.substr(display.find('=') + 1)); }

    /// As the start that fetched the release left it.
    void Install(const VersionList& release, const std::map<std::string, std::string>& files) const {
        for (const ResourceInfo& resource : release.resources)
            home.Write("resources/files/" + resource.file.PlainName(), files.at(resource.name));
        home.Write("resources/latest.json", release.ToText());
        home.Write(fmt::format("resources/installed-{0}.json", ApplicationVersion()), release.ToText());
    }

    /// A copy of the program in `copy` that ships these assets in place of the built ones, and the rest as they were
    /// built.
    static std::string CopyOfTheGame(const TempDirectory& copy, const std::map<std::string, std::string>& assets) {
        namespace fs = std::filesystem;
        const fs::path built = Files::ExecutableDirectory();
        std::set<fs::path> foldersOnTheWay;
        for (const auto& asset : assets)
            for (fs::path folder = fs::path(asset.first).parent_path(); !folder.empty(); folder = folder.parent_path())
                foldersOnTheWay.insert(folder);
        const std::function<void(const fs::path&)> fill = [&](const fs::path& folder) {
            fs::create_directories(copy / folder);
            for (const auto& entry : fs::directory_iterator(built / folder)) {
                const fs::path path = folder / entry.path().filename();
                if (foldersOnTheWay.contains(path))
                    fill(path);
                else if (!assets.contains(path.string()))
                    fs::create_symlink(entry.path(), copy / path);
            }
        };
        fill("Assets");
        for (const auto& [asset, bytes] : assets)
            copy.Write(asset, bytes);
        fs::copy_file(built / "orbek", copy / "orbek");
        return copy / "orbek";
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

    /// Fails at once when the game ends first.
    void ClickUntil(const std::vector<std::string>& paths, const std::function<bool()>& done) {
        ASSERT_TRUE(Eventually([&] {
            for (const std::string& path : paths)
                if (!done() && !program->HasEnded())
                    Click(path);
            return done() || program->HasEnded();
        }));
        ASSERT_TRUE(done()) << program->Errors();
    }
    void ClickUntil(const std::vector<std::string>& paths, std::string_view event) {
        ASSERT_NO_FATAL_FAILURE(ClickUntil(paths, [&] { return HasReported(event); })) << event;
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

// Logging out of the desktop takes the display away. That is a close, and not a crash of the release in effect.
TEST_F(DesktopTest, ALostDisplayKeepsTheReleaseInEffect) {
    Start({.size = WindowSize});
    Rehearse("UIBattlePrepareForm/battle_btn");
    home.Write("settings.json", R"({"Agreement": true})");
    TempDirectory site;
    const LoopbackServer releases([&](httplib::Server& routes) { routes.set_mount_point("/", site.Path()); });
    PublishAsIs(site, releases.Url(), 1, {{"Assets/GameMain/Configs/Notice.txt", "first"}});
    const auto config = home.Write(
        "config.json",
        fmt::format(R"({{"resourceMode": "updatable", "CheckVersionUrl": "{0}/{{0}}/version.json"}})", releases.Url()));

    OpenWindow({"--config", config.string()});
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlePrepareForm/battle_btn"}, "MainLine_Start_Event"));
    EXPECT_EQ(server.Stop(SIGKILL), -SIGKILL);
    EXPECT_EQ(program->Finish(), 1);

    std::filesystem::remove(home / "orbek.log");
    ChildProcess next({ChildProcess::Built("orbek-playtest"), "--data-dir", home.Path(), "--config", config.string()});
    next.Send("wait 4\nquit\n");
    EXPECT_EQ(next.Finish(), 0);
    EXPECT_THAT(next.Errors(), testing::Not(testing::HasSubstr("set aside")));
    EXPECT_THAT(Files::Read(home / "orbek.log").value_or(""), testing::HasSubstr("Resource version '1' takes effect."));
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
    Launch({.config = UnreachableCheck, .size = WindowSize});
    ASSERT_TRUE(TickUntil([&] { game->Tick(); }, [] { return IsShown("UIUpdateResourceForm/update_failure"); }));
    const Vec2 logo = Playtest::CenterOf("UIUpdateResourceForm/logo");
    const Rect notice = Playtest::Widget("UIUpdateResourceForm/update_failure/failure_text").value().rect;

    constexpr auto Page = "Assets/GameMain/Res/Atlas/Loading-0.png";
    Install({1, {{Page, "", {"0"}, Pack("").file}}}, {{Page, ""}});
    OpenWindow({"--config", home.Write("config.json", UnreachableCheck)});
    // The notice comes after the check, in a frame that draws the whole loading screen.
    const Pixel cream = ShippedMiddleOf("Assets/GameMain/Res/Atlas/Widgets.spriteatlas#panel_cream").color;
    ASSERT_TRUE(Eventually([&] { return program->HasEnded() || ShareOf(Screen(), notice, cream) > 0.5; }));
    ASSERT_FALSE(program->HasEnded()) << program->Errors();
    const Pixel shown = Screen().At(static_cast<int>(logo.x), static_cast<int>(logo.y));
    const Pixel shipped = ShippedMiddleOf("Assets/GameMain/Res/Atlas/Loading.spriteatlas#logo").color;
    EXPECT_TRUE(LooksLike(shown, shipped)) << Describe(shown) << " where the logo shows " << Describe(shipped);
    EXPECT_EQ(program->Stop(SIGTERM), 0) << program->Errors();
    EXPECT_THAT(program->Errors(), testing::HasSubstr("Loading.spriteatlas' of the update can not be used"));
}

// The pictures are decoded ahead of their first draw, on a thread of their own, and these are first drawn in the shop.
TEST_F(DesktopTest, AShippedPageThatWillNotDecodeIsSaidOnceAndTheGamePlaysOn) {
    Start({.size = WindowSize});
    Rehearse("UIMainForm/shop_toggle");
    home.Write("settings.json", R"({"Agreement": true})");
    home.Write("player.es3", R"({"userData": {"userId": "0b6f4a52-8d1e-4c3a-9f47-2a5e8c1d7b90", "GuideInfo": )"
                             R"({"1": true, "2": true, "3": true, "4": true, "5": true, "6": true}}})");

    constexpr auto Page = "Assets/GameMain/Res/Atlas/Shop-0.png";
    const std::string shipped = Files::Read(Files::ExecutableDirectory() / Page).value();
    std::string noise(shipped.size(), 0);
    for (std::size_t byte = 0; byte < noise.size(); ++byte)
        noise[byte] = static_cast<char>(byte * 2654435761u >> 13);
    // Its size is right, and the decoder finds the fault only on the way.
    const std::string firstHalf = shipped.substr(0, shipped.size() / 2);
    for (const std::string& damaged : {noise, firstHalf}) {
        SCOPED_TRACE(damaged == noise ? "noise" : "the first half");
        const TempDirectory copy;
        OpenWindow({}, CopyOfTheGame(copy, {{Page, damaged}}));
        const std::string said = fmt::format("error: Can not draw a picture: '{0}' is not the picture", Page);
        ASSERT_NO_FATAL_FAILURE(
            ClickUntil({"UIMainForm/shop_toggle"}, [&] { return TimesIn(program->Errors(), said) > 0; }));
        EXPECT_EQ(program->Stop(SIGTERM), 0);
        EXPECT_EQ(TimesIn(program->Errors(), said), 1);
        EXPECT_EQ(TimesIn(program->Errors(), "\n"), 1) << program->Errors();
    }
}

// The loading screen tiles it over the whole screen before the update check: at a hundredth of a pixel, in billions of
// copies.
TEST_F(DesktopTest, AnInstalledReleaseWithASpeckForATileStartsInLittleMemoryWithOneWarning) {
    Start({.size = WindowSize});
    Rehearse("UIBattlePrepareForm/battle_btn");

    constexpr auto Atlas = "Assets/GameMain/Res/Atlas/Widgets.spriteatlas";
    auto index = nlohmann::json::parse(Files::Read(Files::ExecutableDirectory() / Atlas).value());
    index["sprites"]["backdrop_tile"]["size"] = {0.01, 0.01};
    const std::map<std::string, std::string> files{{Atlas, index.dump()}};
    TempDirectory site;
    const LoopbackServer releases([&](httplib::Server& routes) { routes.set_mount_point("/", site.Path()); });
    Install(PublishAsIs(site, releases.Url(), 1, files), files);
    home.Write("settings.json", R"({"Agreement": true})");
    const auto config = home.Write(
        "config.json",
        fmt::format(R"({{"resourceMode": "updatable", "CheckVersionUrl": "{0}/{{0}}/version.json"}})", releases.Url()));

    OpenWindow({"--config", config.string()}, ChildProcess::Built("orbek"), 4'000'000'000);
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlePrepareForm/battle_btn"}, "MainLine_Start_Event"));
    EXPECT_EQ(program->Stop(SIGTERM), 0);
    EXPECT_EQ(TimesIn(program->Errors(), "\n"), 1) << program->Errors();
    EXPECT_THAT(program->Errors(), testing::AllOf(testing::HasSubstr("warning: Asset '" + std::string(Atlas) +
                                                                     "' of the update can not be used"),
                                                  testing::HasSubstr("size of 0.01")));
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
    ASSERT_NO_FATAL_FAILURE(ClickUntil({"UIBattlePrepareForm/battle_btn"}, "MainLine_Start_Event"));
    EXPECT_EQ(program->Stop(SIGTERM), 0) << program->Errors();
    EXPECT_THAT(log(), testing::HasSubstr("Resource version '2' takes effect."));
    EXPECT_THAT(program->Errors(), testing::Not(testing::HasSubstr("set aside")));
}

} // namespace
} // namespace Orbek
