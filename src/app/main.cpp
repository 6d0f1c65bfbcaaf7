/*
 * Starts the game from the command line and runs it in a window until the window or the game asks
 * to stop. The parsed options go to Play, which opens the window first, fits the options to it and
 * then builds the game. The loop turns real time into whole ticks and draws only after at least
 * one tick has run.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/TickPacer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"

#include <thread>
#include <utility>

namespace Orbek {
namespace {

void RunInWindow(Game& game, Window& window) {
    using RealClock = std::chrono::steady_clock;
    TickPacer pacer;
    RealClock::time_point last = RealClock::now();
    while (!window.CloseRequested() && !game.QuitRequested()) {
        window.PollEvents();
        const RealClock::time_point now = RealClock::now();
        // The exchange stores the new time and yields the old one, so time spent on ticks and
        // drawing counts towards the next frame.
        const int ticks = pacer.TicksFor(now - std::exchange(last, now));
        for (int tick = 0; tick < ticks; ++tick)
            game.Tick();
        // No tick was due, so the wait is above zero. A minimized window still gets its ticks but
        // is not drawn.
        if (ticks == 0)
            std::this_thread::sleep_for(pacer.UntilNextTick());
        else if (!window.IsMinimized())
            window.Present(game.Draw());
    }
}

/// Lets the game save when the display goes away, for as long as both live.
class SaveWhenTheDisplayIsLost {
public:
    explicit SaveWhenTheDisplayIsLost(Game& game) {
        Window::OnDisplayLost([&game] { game.SaveBeforeExit(); });
    }
    SaveWhenTheDisplayIsLost(const SaveWhenTheDisplayIsLost&) = delete;
    SaveWhenTheDisplayIsLost& operator=(const SaveWhenTheDisplayIsLost&) = delete;
    ~SaveWhenTheDisplayIsLost() { Window::OnDisplayLost(nullptr); }
};

int Play(EngineOptions options, bool sizeWasGiven) {
    // Checked before the window opens, so that missing assets do not flash up an empty one.
    Game::RequireAssets(options);
    Window window("Orbek", sizeWasGiven ? std::optional(options.screenSize) : std::nullopt);
    if (const auto icon = Bitmap::DecodePng(Files::Read(options.assetRoot / "Assets/GameMain/Icon.png").value_or("")))
        window.SetIcon(*icon);
    // The game gets the size the window really has, which may differ from the one asked for.
    options.screenSize = window.ScreenArea().Size();
    options.seed = Random::FreshSeed();
    options.pageOpener = Browser::SystemOpener;
    options.audioOutput = AudioOutput::Device;

    Game game(options);
    // Declared after the game and so destroyed before it. The handler holds a reference to the
    // game and must be removed first.
    const SaveWhenTheDisplayIsLost lastSave(game);
    RunInWindow(game, window);
    return 0;
}

} // namespace
} // namespace Orbek

int main(int argc, char** argv) {
    Orbek::CommandLine commandLine("orbek", "An idle strategy game: send troops, break bricks, grow stronger.");
    // Started from the desktop's menu, the game has no terminal.
    commandLine.alsoShow = Orbek::Window::ShowStartupError;
    // The options are read when Run calls this, not when the lambda is made.
    return commandLine.Run({argv, argv + argc},
                           [&] { return Orbek::Play(commandLine.options, commandLine.sizeWasGiven); });
}
