#pragma once

#include "playtest/bots/Habits.h"
#include "playtest/bots/Hand.h"
#include "playtest/bots/RunReport.h"

namespace Orbek {

/// Plays the game as a player would who spends everything and watches no adverts, half an hour a day. It acts only
/// through the screen and decides only by what is shown there; its reports also look behind it.
class PlayerBot {
public:
    /// Accepts the terms and waits for the main screen.
    PlayerBot(Playtest& game, const Habits& habits);

    /// Today's event while there is an entry for it, else the highest episode; then it spends what the run has paid.
    /// Throws `PlaytestError` when the screen does not let it go on.
    RunReport PlayNextRun();
    double SecondsPlayed() const;

private:
    void StartDay();
    bool EnterEvent();
    void CollectRewards();

    Playtest& game;
    Hand hand;
    Habits habits;
    int day = 0;
};

} // namespace Orbek
