#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace Orbek {

class Node;
class Playtest;

/// Null when no node of that name is shown below `scope`.
Node* FirstShownBelow(const Node& scope, std::string_view name);
/// Whether the node is a shown control that is not grayed out.
bool IsEnabled(const Node* node);
/// The number that a label shows, such as 1,230 for "1.23k".
double AmountShownOn(const Node& label);

/// What a bot operates the screen with. Like a player's, it scrolls to what is out of view and brushes aside a
/// tutorial that points elsewhere.
class Hand {
public:
    explicit Hand(Playtest& game) : game(game) {}

    /// False, without a tap, when the control is missing, disabled or covered.
    bool Press(const Node* control);
    /// Presses the control at a path if it can be pressed, and then takes a moment to look at the result.
    bool Try(std::string_view path);
    /// Waits for the control to be ready and presses it. Throws `PlaytestError` when it never is.
    void Use(std::string_view path);
    /// The pause between two taps on a menu.
    void Glance();
    /// Scrolls until a tap on the control's centre would reach it; false when it never would.
    bool Reach(const Node& control);

private:
    void Swipe(Vec2 from, Vec2 offset);

    Playtest& game;
};

} // namespace Orbek
