#pragma once

#include "app/Game.h"
#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orbek {

class Display;
class Node;

/// A command that cannot be carried out, such as a tap on a node that is not there.
class PlaytestError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A visible text, button or toggle.
struct WidgetInfo {
    enum class Kind { Text, Button, Toggle };

    Kind kind = Kind::Text;
    Node* node = nullptr;
    /// In pixels from the top left.
    Rect rect;

    std::string text{};
    bool overflows = false;

    bool interactable = false;
    /// A tap on its centre would reach it.
    bool reachable = false;
    bool isOn = false;
};

/// The real game without a window, on a virtual clock, operated the way a player would: through the screen.
/// Points are pixels from the top left; paths are those of `ResolvePath`.
class Playtest {
public:
    explicit Playtest(EngineOptions options);
    ~Playtest();

    void Tick();
    /// The time of all ticks since the first start; moving the calendar adds none.
    double SecondsPlayed() const;
    void Wait(double seconds);
    /// Ticks until `done` holds; false when that takes longer than `seconds`.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 30);

    /// Press and release. Both return the path of the node that received it, which is empty when none did.
    std::string Tap(std::string_view path) { return Touch(CenterOf(path)); }
    std::string Touch(Vec2 point) { return Hold(point, 0); }
    std::string Hold(Vec2 point, double seconds);
    void Drag(Vec2 from, Vec2 offset);

    /// Throws `PlaytestError` when no active node has that path.
    static Node& Require(std::string_view path);
    static Vec2 CenterOf(std::string_view path);
    /// In the order of the scene.
    static std::vector<WidgetInfo> Widgets();
    /// Nothing when the node at that path is not a visible widget.
    static std::optional<WidgetInfo> Widget(std::string_view path);
    /// The ids of the open forms, oldest first.
    static std::vector<int> OpenForms();

    void Shot(const std::filesystem::path& file);
    static void MoveClock(double seconds);
    /// As with the size in the options, the screen is the portrait part that a window of this size would show.
    void Resize(glm::ivec2 windowPixels);
    /// Shuts down and starts again on the same data directory, at the time the clock has reached.
    void Restart();

    Game& GetGame() { return *game; }
    /// Error lines since the first start.
    int ErrorCount() const { return earlierErrors + game->ErrorCount(); }

private:
    EngineOptions options;
    std::unique_ptr<Display> display;
    std::optional<Game> game;
    int earlierErrors = 0;
    std::int64_t ticks = 0;
};

} // namespace Orbek
