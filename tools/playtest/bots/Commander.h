#pragma once

#include "playtest/bots/Habits.h"
#include "playtest/bots/RunReport.h"

namespace Orbek {

class Hand;
class Node;
class Playtest;

/// Plays one run from the head-up display: a new kind of unit whenever it can, else the cheapest thing on offer.
class Commander {
public:
    Commander(Playtest& game, Hand& hand, const Habits& habits) : game(game), hand(hand), habits(habits) {}

    /// From just after the tap that starts a run until the display closes or the settlement covers it.
    RunReport Play();

private:
    void Buy(const Node& display);
    void PickNewKind();
    void GiveUp();
    /// Brings the report up to date with the battle.
    void Observe(const Node& display);

    Playtest& game;
    Hand& hand;
    Habits habits;
    RunReport report;
    double startedAt = 0;
    double levelStartedAt = 0;
};

} // namespace Orbek
