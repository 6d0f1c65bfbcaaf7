#pragma once

#include "engine/Engine.h"

#include <memory>

namespace Orbek {

class Framework;

/// One run of the game, from the launcher scene to the shutdown, with or without a window.
/// Destroying it settles a run that is on and saves the profile, as closing the window does.
class Game {
public:
    /// Throws `StartupError` when the assets, the settings or the data directory are not usable.
    explicit Game(const EngineOptions& options);
    ~Game();

    /// Options that point at the assets and settings shipped beside the program.
    static EngineOptions ShippedOptions();
    /// Throws `StartupError` when there is no asset tree.
    static void RequireAssets(const EngineOptions& options);

    /// Keeps what a clean shutdown keeps, for a process that is about to end without one: settles a run that is on or
    /// whose settlement is shown, saves, and lets the release in effect count the end as a clean one.
    void SaveBeforeExit();

    void Tick();
    const DrawList& Draw() { return engine.Draw(); }
    bool QuitRequested() const { return engine.QuitRequested(); }
    int ErrorCount() const { return engine.ErrorCount(); }

private:
    Engine engine;
    std::unique_ptr<Framework> framework;
};

} // namespace Orbek
