#pragma once

#include "core/events/GameEnums.h"

namespace Orbek {

struct LevelBattlingData;

namespace Data {
struct UserData;
}

/// What winning one level of a dungeon or boss event pays.
struct EventReward {
    int gems = 0;
    int redBottles = 0;

    bool operator==(const EventReward&) const = default;
};

namespace LevelRewards {

float GetFoodPassLevelReward(const LevelBattlingData& run);
/// On the main line only.
float GetCoinPassLevelReward(const LevelBattlingData& run, const Data::UserData& profile, int episode);
/// Nothing for level 0.
EventReward GetEventReward(LevelType event, int level, int tier);

} // namespace LevelRewards
} // namespace Orbek
