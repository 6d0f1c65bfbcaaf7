/*
 * Runs the whole game inside a test and handles it as a player would, by tapping controls and
 * reading what is shown. `Launch` writes the settings and the save into the test's folder before
 * it creates the game on that folder. `Start` goes on from there to the main screen, and `Restart`
 * returns to it with what was saved.
 */
#include "support/GameTest.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "framework/fsm/ProcedureManager.h"
#include "playtest/NodePath.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orbek {

void GameTest::Launch(const GameSetup& setup) {
    // An earlier game has to be gone first, or whatever it saved on its way out could overwrite
    // the files written below.
    game.reset();
    // Doubled braces stand for single ones in the format string. The default setup gives
    // {"Agreement": true, "Setting.Language": 10}.
    folder.Write("settings.json",
                 fmt::format(R"({{"Agreement": {}, "Setting.Language": {}}})", setup.agreed, setup.chinese ? 40 : 10));
    if (!setup.profile.empty()) {
        // Every saved record has its player's id; without one it is damaged.
        auto profile = nlohmann::ordered_json::parse(setup.profile);
        profile.emplace("userId", "5d0c8f3e-2b7a-4e19-a6d4-91f0c3b8e527");
        folder.Write("player.es3", nlohmann::ordered_json{{"userData", profile}}.dump());
    }

    EngineOptions options = Game::ShippedOptions();
    if (!setup.assetRoot.empty())
        options.assetRoot = setup.assetRoot;
    options.dataDirectory = folder.Path();
    options.screenSize = setup.size;
    options.seed = setup.seed;
    options.audioOutput = setup.audioOutput;
    options.pageOpener = setup.pageOpener;
    options.virtualStart = ParseDateTime(setup.now);
    if (!setup.config.empty())
        options.settingOverrides = folder.Write("config.json", setup.config);
    game.emplace(options);
}

void GameTest::Start(const GameSetup& setup) {
    Launch(setup);
    // Without consent the game waits at the terms and does not go on to loading, so the test takes
    // over from the open form.
    if (!setup.agreed) {
        ASSERT_TRUE(game->WaitUntil([] { return IsShown("UIAgreementForm/Accept"); }));
        return Wait(0.5);
    }
    // Stops while the game is still loading, when there is a profile to change but no main screen
    // yet. Marking the steps any later could leave a tutorial already under way.
    ASSERT_TRUE(
        game->WaitUntil([] { return GameEntry::Procedure().CurrentProcedureName() == "ProcedureLoadingScene"; }));
    if (setup.skipTutorial) {
        for (auto& step : Profile().GuideInfo)
            step.second = true;
    }
    WaitForMainScreen();
}

void GameTest::Restart() {
    game->Restart();
    WaitForMainScreen();
}

void GameTest::WaitForMainScreen() {
    ASSERT_TRUE(game->WaitUntil([] { return GameEntry::Procedure().CurrentProcedureName() == "ProcedureLevel"; }));
    Wait(0.5);
}

void GameTest::TearDown() {
    // Shut down before the check, so that errors logged during the shutdown count as well.
    game.reset();
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

void GameTest::Tap(std::string_view path) {
    // Resolved before the tap, which may close the form and take the node with it.
    const std::string target = UniquePathOf(Playtest::Require(path));
    EXPECT_EQ(game->Tap(path), target);
    Wait(0.1);
}

std::string GameTest::TextAt(std::string_view path) {
    const auto* label = Playtest::Require(path).GetComponent<Label>();
    return label ? label->Text() : "(no label)";
}

Color GameTest::ColorAt(std::string_view path) {
    return Playtest::Require(path).GetComponent<Label>()->GetColor();
}

bool GameTest::IsShown(std::string_view path) {
    return ResolvePath(path) != nullptr;
}

// A node without a control counts as not interactable.
bool GameTest::IsInteractable(std::string_view path) {
    const auto* control = Playtest::Require(path).GetComponent<Control>();
    return control && control->AcceptsInput();
}

bool GameTest::IsOpen(EnumUIForm form) {
    return std::ranges::count(Playtest::OpenForms(), static_cast<int>(form)) > 0;
}

void GameTest::ExpectEveryTextFits() {
    // The expectation does not stop the loop, so one run names every text that overflows.
    for (const WidgetInfo& widget : Playtest::Widgets())
        EXPECT_FALSE(widget.overflows) << widget.node->Path() << ": " << widget.text;
}

bool GameTest::WaitForForm(EnumUIForm form, double seconds) {
    return game->WaitUntil([form] { return IsOpen(form); }, seconds);
}

} // namespace Orbek
