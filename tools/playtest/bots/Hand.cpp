/*
 * Turns presses on scene nodes into touches that are checked beforehand. Use repeats Try, Try
 * resolves a path for Press, and Press touches only once IsEnabled and Reach agree. Reach may
 * itself scroll a list or tap a guide before it answers. Node rectangles count y from the bottom
 * and Playtest's touches from the top, so y is turned over for a touch but not for the events that
 * Swipe pushes.
 */
#include "playtest/bots/Hand.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"
#include "progression/tutorial/UIGuideForm.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

constexpr double GlanceSeconds = 0.3;
constexpr int MostGlances = 50;
constexpr int MostSwipes = 6;
/// A finger that rests this long before it lifts does not throw the list.
constexpr double RestSeconds = 0.15;

Vec2 CenterOf(const Node& node) {
    return UISystem::ScreenRectOf(node).Center();
}

/// How many times a thousand a letter after a number stands for.
int ThousandsOf(char unit) {
    // The power is the letter's place plus one: 'k' gives 1, 't' gives 4 and 'A' gives 5. The end
    // of the text is not found and gives 0, which leaves the number as it is.
    constexpr std::string_view Units = "kmbtABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::size_t index = Units.find(unit);
    return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
}

} // namespace

Node* FirstShownBelow(const Node& scope, std::string_view name) {
    const std::vector<Node*> matches = MatchesBelow(scope, name);
    return matches.empty() ? nullptr : matches.front();
}

// Takes null, so the result of a lookup can be passed straight in.
bool IsEnabled(const Node* node) {
    const Control* control = node && node->ActiveInHierarchy() ? node->GetComponent<Control>() : nullptr;
    return control && control->AcceptsInput();
}

double AmountShownOn(const Node& label) {
    char* unit = nullptr;
    // strtod leaves `unit` at the first character it did not read: "2.5m" gives 2.5 and 'm', hence
    // 2.5 × 1000² = 2,500,000.
    const double number = std::strtod(label.GetComponent<Label>()->Text().c_str(), &unit);
    return number * std::pow(1000.0, ThousandsOf(*unit));
}

bool Hand::Press(const Node* control) {
    if (!IsEnabled(control) || !Reach(*control))
        return false;
    const Vec2 center = CenterOf(*control);
    game.Touch({center.x, Screen::Height() - center.y});
    return true;
}

bool Hand::Try(std::string_view path) {
    if (!Press(ResolvePath(path)))
        return false;
    Glance();
    return true;
}

void Hand::Use(std::string_view path) {
    for (int glances = 0; !Try(path); ++glances) {
        // Fifty glances of 0.3 seconds make 15 seconds of waiting, besides the time that Reach
        // spends on swipes.
        if (glances == MostGlances)
            throw PlaytestError(fmt::format("'{}' cannot be pressed", path));
        Glance();
    }
}

void Hand::Glance() {
    game.Wait(GlanceSeconds);
}

bool Hand::Reach(const Node& control) {
    // The game runs on during a swipe or touch and may close the form, so the loop asks again
    // before it measures the control.
    const Lifetime shown = control.WhileActive();
    for (int swipes = 0; swipes < MostSwipes && shown.Alive(); ++swipes) {
        const Vec2 center = CenterOf(control);
        const Node* receiver = UISystem::TapReceiver(center);
        if (receiver == &control)
            return true;
        if (receiver && receiver->GetComponentInParents<UIGuideForm>()) {
            game.Touch({center.x, Screen::Height() - center.y});
            continue;
        }
        const auto* list = control.GetComponentInParents<ScrollView>();
        const Rect view = list ? UISystem::ScreenRectOf(list->GetNode()) : Rect{};
        // Scrolling helps only if the centre lies outside the list's view. Inside it, something
        // else covers the control.
        if (!list || view.Contains(center))
            return false;
        // The finger moves as far as the control is from the middle of the view: with the middle
        // at y 600 and the control at y 100, it moves up by 500.
        Swipe(view.Center(), view.Center() - center);
    }
    return false;
}

void Hand::Swipe(Vec2 from, Vec2 offset) {
    Input::Get().Push({.kind = InputEvent::Kind::PointerDown, .position = from});
    Input::Get().Push({.kind = InputEvent::Kind::PointerMove, .position = from + offset});
    game.Wait(RestSeconds);
    Input::Get().Push({.kind = InputEvent::Kind::PointerUp, .position = from + offset});
    game.Wait(RestSeconds);
}

} // namespace Orbek
