#pragma once

#include "core/events/GameEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace Orbek {

/// How one run of a bot went. Times are seconds of play.
struct RunReport {
    /// Since the game was started, menus included.
    double endedAt = 0;
    double duration = 0;
    LevelType type = LevelType::MainLine;
    /// Or the tier of an event.
    int episode = 0;
    /// The level on which the run ended.
    int level = 0;
    /// The last level was won.
    bool cleared = false;
    /// The bot ended a level that would not end.
    bool standOff = false;
    double longestLevel = 0;
    std::optional<double> firstKill;

    double coins = 0;
    int gems = 0;
    int redBottles = 0;
    /// Bought after the run.
    int workshopLevels = 0;
    /// The names of the unit kinds, in the order they joined.
    std::vector<std::string> kinds;
};

/// One line.
std::string Describe(const RunReport& run);

} // namespace Orbek
