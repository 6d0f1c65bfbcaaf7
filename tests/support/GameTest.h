#pragma once

#include "core/forms/EnumUIForm.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "playtest/Playtest.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace Orbek {

/// How a test's game starts.
struct GameSetup {
    /// JSON: the fields in which the saved record differs from a new player's, who is given an id when it has none.
    /// Empty for no save at all.
    std::string profile{};
    /// JSON: deployment settings to override.
    std::string config{};
    /// The folder that holds "Assets"; empty for the one that the build made.
    std::filesystem::path assetRoot{};
    glm::ivec2 size{750, 1334};
    bool chinese = false;
    /// With false the game stops at the terms.
    bool agreed = true;
    /// Marks every tutorial step as done, so that no finger is in the way.
    bool skipTutorial = true;
    std::uint64_t seed = 1;
    std::string now = "2026-03-10T12:00:00";
    AudioOutput audioOutput = AudioOutput::Silent;
    /// Without one, pages are only logged.
    Browser::Opener pageOpener{};
};

/// The whole game on a data directory of its own. A test that ends with an error line in `log.errors` fails, so one
/// that expects some checks and clears them.
class GameTest : public testing::Test {
protected:
    /// Starts the game and waits until it has settled on the main screen.
    void Start(const GameSetup& setup = {});
    /// Starts it without running a tick.
    void Launch(const GameSetup& setup = {});
    /// Shuts down, starts again on what was saved, and waits for the main screen.
    void Restart();
    void WaitForMainScreen();
    void TearDown() override;

    /// Taps a control, fails unless the tap reaches it, and gives the game a moment to react.
    void Tap(std::string_view path);
    void Wait(double seconds) { game->Wait(seconds); }
    /// The text of the label at that path.
    static std::string TextAt(std::string_view path);
    static Color ColorAt(std::string_view path);
    static bool IsShown(std::string_view path);
    static bool IsInteractable(std::string_view path);
    static bool IsOpen(EnumUIForm form);
    static void ExpectEveryTextFits();
    bool WaitForForm(EnumUIForm form, double seconds = 30);

    static Data::DataPlayer& Player() { return GameEntry::Data().GetData<Data::DataPlayer>(); }
    static Data::UserData& Profile() { return Player().userData; }

    TempDirectory folder;
    LogCapture log;
    std::optional<Playtest> game;
};

} // namespace Orbek
