#pragma once

#include "core/events/GameEnums.h"

namespace Orbek {

/// What the prepare popup of an event is opened with.
struct UIDungeonParam {
    LevelType DungeonType = LevelType::Dungeon;
    bool IsFreeEnter = false;

    static UIDungeonParam Create(LevelType dungeonType, bool isFreeEnter) { return {dungeonType, isFreeEnter}; }
};

/// What the reward list of an event is opened with.
struct UIDungeonRewardParam {
    LevelType DungeonType = LevelType::Dungeon;
    int Tier = 1;

    static UIDungeonRewardParam Create(LevelType dungeonType, int tier) { return {dungeonType, tier}; }
};

} // namespace Orbek
