/*
 * Drives a game tick by tick and feeds it pointer events. Input goes in as an event followed by a
 * tick, so every press, move and release gets a tick of its own. Points are flipped on their way
 * to and from the engine, whose y axis runs upwards. The stored options follow the clock and the
 * screen size, because `Restart` builds the next game from them, while tick and error counts run
 * on across restarts.
 */
#include "playtest/Playtest.h"

#include "core/startup/GameEntry.h"
#include "data/managers/DataUI.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "framework/forms/UIManager.h"
#include "playtest/NodePath.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

constexpr int DragSteps = 12;

/// Between pixels from the top left and the engine's, from the bottom left; the same in both directions.
Vec2 Flip(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

void PushPointer(InputEvent::Kind kind, Vec2 point) {
    Input::Get().Push({.kind = kind, .position = Flip(point)});
}

// Rounds to the nearest tick, so a tiny floating-point error does not cost one. A negative time
// gives a negative count, which `Wait` treats as nothing to do.
std::int64_t TicksIn(double seconds) {
    return std::llround(seconds * Time::TicksPerSecond);
}

// Adds up to two entries: a node with both a control and a label gives the control first and then
// its text. A toggle takes precedence over a button on the same node.
void DescribeWidgetsOn(Node& node, std::vector<WidgetInfo>& widgets) {
    const auto* label = node.GetComponent<Label>();
    const auto* toggle = node.GetComponent<Toggle>();
    const Control* control = toggle ? static_cast<const Control*>(toggle) : node.GetComponent<Button>();
    if ((!label && !control) || !UISystem::IsVisible(node))
        return;

    const Rect onScreen = UISystem::ScreenRectOf(node);
    // Flipping swaps top and bottom, so the upper left corner must come from `max.y`. On a screen
    // 1000 high, a node from y = 200 to 300 gets its top at 700 and keeps its height of 100.
    const Rect rect = Rect::FromSize(Flip({onScreen.min.x, onScreen.max.y}), onScreen.Size());
    if (control && control->IsActive()) {
        widgets.push_back({.kind = toggle ? WidgetInfo::Kind::Toggle : WidgetInfo::Kind::Button,
                           .node = &node,
                           .rect = rect,
                           .interactable = control->AcceptsInput(),
                           .reachable = UISystem::TapReceiver(onScreen.Center()) == &node,
                           .isOn = toggle && toggle->IsOn()});
    }
    if (label && label->IsActive() && !label->Text().empty())
        widgets.push_back({.node = &node, .rect = rect, .text = label->Text(), .overflows = label->Overflows()});
}

void DescribeWidgetsBelow(const Node& parent, std::vector<WidgetInfo>& widgets) {
    for (const auto& child : parent.Children()) {
        if (child->ActiveInHierarchy()) {
            DescribeWidgetsOn(*child, widgets);
            // An inactive node hides all that is below it, so its children are not visited.
            DescribeWidgetsBelow(*child, widgets);
        }
    }
}

} // namespace

Playtest::Playtest(EngineOptions startOptions) : options(std::move(startOptions)) {
    // A fixed start makes runs independent of the day on which they are played.
    if (!options.virtualStart)
        options.virtualStart = ParseDateTime("2026-03-10T12:00:00");
    options.screenSize = Window::ScreenAreaIn(options.screenSize).Size();
    game.emplace(options);
}

// Defined here because destroying the `unique_ptr` needs the full `Display`, which the header only
// declares.
Playtest::~Playtest() = default;

// Every tick of the game goes through here; calling the game's own `Tick` elsewhere would put
// `SecondsPlayed` behind.
void Playtest::Tick() {
    game->Tick();
    ++ticks;
}

double Playtest::SecondsPlayed() const {
    return static_cast<double>(ticks) / Time::TicksPerSecond;
}

void Playtest::Wait(double seconds) {
    // Stops early once the game wants to quit.
    for (std::int64_t left = TicksIn(seconds); left > 0 && !game->QuitRequested(); --left)
        Tick();
}

bool Playtest::WaitUntil(const std::function<bool()>& done, double seconds) {
    // `done` is asked before each tick and once more after the last. A limit of 3 ticks asks up to
    // 4 times, and a limit of 0 still asks once.
    for (std::int64_t left = TicksIn(seconds); !done(); --left) {
        if (left <= 0)
            return false;
        Tick();
    }
    return true;
}

std::string Playtest::Hold(Vec2 point, double seconds) {
    // Looked up before the press, because the ticks that follow may change the scene or destroy
    // the node. The path is kept as text for the same reason.
    const Node* receiver = UISystem::TapReceiver(Flip(point));
    std::string hit = receiver ? UniquePathOf(*receiver) : "";
    PushPointer(InputEvent::Kind::PointerDown, point);
    Tick();
    // The tick above already counts towards the time. For a plain touch of 0 seconds the remainder
    // is negative, so nothing is added and the press lasts a single tick.
    Wait(seconds - Time::TickSeconds);
    PushPointer(InputEvent::Kind::PointerUp, point);
    Tick();
    return hit;
}

void Playtest::Drag(Vec2 from, Vec2 offset) {
    PushPointer(InputEvent::Kind::PointerDown, from);
    Tick();
    for (int step = 1; step <= DragSteps; ++step) {
        // For an offset of 120 pixels to the right, step 3 is at 30 and step 12 at the full 120,
        // where the release follows. With press and release the drag takes 14 ticks.
        PushPointer(InputEvent::Kind::PointerMove, from + offset * static_cast<float>(step) / float{DragSteps});
        Tick();
    }
    PushPointer(InputEvent::Kind::PointerUp, from + offset);
    Tick();
}

Node& Playtest::Require(std::string_view path) {
    Node* node = ResolvePath(path);
    if (!node)
        throw PlaytestError(fmt::format("no active node has the path '{}'", path));
    return *node;
}

Vec2 Playtest::CenterOf(std::string_view path) {
    return Flip(UISystem::ScreenRectOf(Require(path)).Center());
}

std::vector<WidgetInfo> Playtest::Widgets() {
    std::vector<WidgetInfo> widgets;
    DescribeWidgetsBelow(Scene::Root(), widgets);
    return widgets;
}

std::optional<WidgetInfo> Playtest::Widget(std::string_view path) {
    std::vector<WidgetInfo> widgets;
    if (Node* node = ResolvePath(path))
        DescribeWidgetsOn(*node, widgets);
    // When the node has both a control and a text, this is the control.
    return widgets.empty() ? std::nullopt : std::optional(widgets.front());
}

std::vector<int> Playtest::OpenForms() {
    std::vector<int> ids;
    for (const UIFormLogic* form : GameEntry::UI().GetAllLoadedUIForms())
        for (const auto* row : GameEntry::Data().GetData<Data::DataUI>().GetAllUIData())
            if (row->AssetPath == form->AssetName())
                ids.push_back(row->Id);
    return ids;
}

void Playtest::Shot(const std::filesystem::path& file) {
    // Made at the first shot and kept over restarts, so a run without pictures never creates one.
    if (!display)
        display = std::make_unique<Display>();
    try {
        display->Capture(game->Draw()).SavePng(file);
    } catch (const std::runtime_error& error) {
        // Turned into a `PlaytestError` so that a failed picture is answered like any other
        // command that cannot be carried out.
        throw PlaytestError(error.what());
    }
}

void Playtest::MoveClock(double seconds) {
    Clock::Get().Advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds)));
}

void Playtest::Resize(glm::ivec2 windowPixels) {
    // Kept in the options too, or a restart would go back to the former size.
    options.screenSize = Window::ScreenAreaIn(windowPixels).Size();
    Screen::Get().Resize(options.screenSize);
    Tick();
}

void Playtest::Restart() {
    // The next game begins at the time reached so far, including any `MoveClock`.
    options.virtualStart = Clock::Now();
    // A new seed, so that the next start does not repeat the random numbers of the last.
    ++options.seed;
    // Must come before the reset, as the game's own count goes with it.
    earlierErrors += game->ErrorCount();
    game.reset();
    game.emplace(options);
}

} // namespace Orbek
