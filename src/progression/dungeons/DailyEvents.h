#pragma once

#include "core/events/GameEnums.h"

namespace Orbek {

namespace Data {
class DataPlayer;
struct UserData;
} // namespace Data

/// The fields of the profile that belong to one of the two events.
struct EventProgress {
    /// `type` is Dungeon or Boss.
    static EventProgress Of(Data::UserData& userData, LevelType type);

    int& freeEntries;
    /// Of the running or the last run.
    int& level;
    /// The highest tier reached, and the best level within it.
    int tier;
    int highestLevel;
    int levelsPerTier;
};

/// What changes from day to day: which event is open, and the advert that gives keys.
namespace DailyEvents {

inline constexpr int MaxAdsPerDay = 1;

/// Switches to the other event on the first call of a new date, however many days have passed.
LevelType ChooseTodaysEvent(Data::UserData& userData);

/// Offers the key advert again on the first call of a new local date, and saves.
void ResetKeyAdvert(Data::DataPlayer& player);
bool IsKeyAdvertLeft(const Data::UserData& userData);

} // namespace DailyEvents
} // namespace Orbek
