#pragma once

#include "core/events/GameEnums.h"

namespace Orbek::Data {

struct UserData;

int LevelsPerTier(LevelType type);

/// The fields of a profile that say how far it has come on the main line or in one of the events. A tier of the main
/// line is an episode.
struct Progress {
    static Progress Of(UserData& profile, LevelType type);

    /// Records the win of the run's level and moves both the run and the profile on to the next.
    void PassLevel(int runTier, int& runLevel) const;
    /// The same for the last level of a tier.
    void PassTier(int& runTier, int& runLevel) const;

    /// Of the running or the last run.
    int& level;
    int& highestTier;
    /// Within the highest tier.
    int& highestLevel;
};

} // namespace Orbek::Data
