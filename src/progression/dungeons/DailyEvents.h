#pragma once

#include "core/events/GameEnums.h"

namespace Orbek {

namespace Data {
class DataPlayer;
struct UserData;
} // namespace Data

/// The ways into the two events: which is open today, the free entries, and the advert that gives keys.
namespace DailyEvents {

inline constexpr int MaxAdsPerDay = 1;

/// Switches to the other event on the first call of a new date, however many days have passed.
LevelType ChooseTodaysEvent(Data::UserData& userData);

/// `type` is Dungeon or Boss.
int& FreeEntries(Data::UserData& userData, LevelType type);
/// Offers the key advert again on the first call of a new local date, and saves.
void ResetKeyAdvert(Data::DataPlayer& player);
bool IsKeyAdvertLeft(const Data::UserData& userData);

} // namespace DailyEvents
} // namespace Orbek
