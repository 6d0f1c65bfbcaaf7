#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Orbek {

class DrawList;

struct EngineOptions {
    /// The folder that holds "Assets".
    std::filesystem::path assetRoot{};
    /// The asset paths that no update may replace; without it, any may be.
    std::function<bool(std::string_view assetPath)> isAlwaysShipped{};
    std::filesystem::path dataDirectory{};
    /// The deployment settings as shipped, and a file that overrides some of them. Either may be empty.
    std::filesystem::path shippedSettings{};
    std::filesystem::path settingOverrides{};
    glm::ivec2 screenSize{750, 1334};
    std::uint64_t seed = 1;
    /// Runs on a virtual clock that starts here and moves with the ticks.
    std::optional<DateTime> virtualStart{};
    Browser::Opener pageOpener{};
    AudioOutput audioOutput = AudioOutput::Silent;
};

/// Owns every system of the engine and runs them in order. Each is reached through its own `Get()` or static functions.
class Engine : public Service<Engine> {
public:
    /// Throws `StartupError` when the data directory or the settings are not usable.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Advances everything by 1/60 s. `update` runs the floors above, after input and before the components.
    void Tick(const std::function<void()>& update = {});
    /// The picture as it is now, the world under the forms, for a `Window` or a `Display`. Good until the next tick.
    const DrawList& Draw();

    /// Asks whoever runs the ticks to shut down.
    static void Quit() { Get().quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Error lines logged so far.
    int ErrorCount() const;

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
    bool quitRequested = false;
};

} // namespace Orbek
