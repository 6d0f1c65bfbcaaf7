#pragma once

#include "engine/base/Math.h"
#include "playtest/bots/Bots.h"
#include "playtest/bots/Dice.h"
#include "playtest/bots/Inspector.h"

#include <deque>
#include <map>
#include <string>

namespace Orbek {

class Node;

/// Operates the game at random, faster and less sensibly than any player, and has an `Inspector` look after every
/// action. One seed and one starting state replay one session.
class Monkey {
public:
    Monkey(Playtest& playtest, std::uint64_t seed);

    /// Gives a game that has never been played the progress of many hours.
    void SkipAhead();
    /// Ends on the battle tab. Throws `GameFault`, which then lists the latest actions.
    void Play(int actions);

    /// How often each form, each kind of battle and the advert break came up.
    const std::map<std::string, int>& Sights() const { return sights; }

private:
    void Act();
    void NoteSights();
    void Note(std::string action);

    void Tap();
    void TapAnywhere();
    void TapRepeatedly();
    void TapTwoControls();
    void Hold();
    void Drag();
    void TurnWheel();
    void Linger();
    void Resize();
    void JumpCalendar();
    void Restart();
    void Draw();
    void WalkHome();

    /// A point on a control that a tap would reach, by preference one seldom tapped so far. Anywhere if there is none.
    Vec2 AimAtControl();
    Vec2 AnyPoint();
    /// A whole tap that the next tick receives at once, as happens when a frame is slow.
    static void QueueTap(Vec2 point);
    void Ticks(int count);

    Playtest& playtest;
    Dice dice;
    Inspector inspector;
    int actionCount = 0;
    std::deque<std::string> latestActions;
    std::map<std::string, int> tapCounts;
    std::map<std::string, int> sights;
    std::vector<std::string> inSight;
};

/// `orbek-playtest --bot monkey`: prints one line of JSON and gives the exit code. On an even seed, a game that has
/// never been played skips ahead first.
int RunMonkey(const EngineOptions& options, const BotLimits& limits);

} // namespace Orbek
