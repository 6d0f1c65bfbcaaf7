/*
 * Selects the profile fields for a level type and advances them as levels are won. A Progress
 * holds references, so its const methods still write to the profile, which must outlive it.
 */
#include "data/profile/Progress.h"

#include "data/profile/UserData.h"

#include <algorithm>

namespace Orbek::Data {

int LevelsPerTier(LevelType type) {
    if (type == LevelType::Dungeon)
        return LevelsPerDungeonTier;
    return type == LevelType::Boss ? LevelsPerBossTier : LevelsPerEpisode;
}

Progress Progress::Of(UserData& profile, LevelType type) {
    if (type == LevelType::Dungeon)
        return {profile.currentDungeonEventLevel, profile.currentDungeonEventTier,
                profile.currentDungeonEventHighestLevel};
    if (type == LevelType::Boss)
        return {profile.currentBossEventLevel, profile.currentBossEventTier, profile.currentBossEventHighestLevel};
    return {profile.currentEpisodeLevel, profile.currentHighestEpisode, profile.currentEpisodeHighestLevel};
}

void Progress::PassLevel(int runTier, int& runLevel) const {
    // A lower tier leaves highestLevel alone. Winning level 4 of the highest tier makes it at
    // least 4, while level becomes 5.
    if (runTier >= highestTier)
        highestLevel = std::max(highestLevel, runLevel);
    level = ++runLevel;
}

void Progress::PassTier(int& runTier, int& runLevel) const {
    // After tier 3, a profile whose highest is 3 moves to 4; one at 6 keeps 6 and its
    // highestLevel.
    if (++runTier > highestTier) {
        highestTier = runTier;
        highestLevel = 1;
    }
    level = runLevel = 1;
}

} // namespace Orbek::Data
