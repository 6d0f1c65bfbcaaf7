/*
 * Keeps two daily rhythms in the player's profile: which event is open, and whether the key advert
 * is still on offer. The event follows network time and a date in the profile, while the advert
 * follows the local clock and a date in Preferences, so the two can turn over at different
 * moments.
 */
#include "progression/dungeons/DailyEvents.h"

#include "data/profile/DataPlayer.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"

namespace Orbek {
namespace {

constexpr std::string_view LastCheckDateKey = "LastCheckDate";

// The values of `UserData::dungeonOrBoss`.
constexpr int DungeonDay = 0;
constexpr int BossDay = 1;

// The zero padding keeps dates distinct: day 11 of month 1 ends in 0111 and day 1 of month 11 in
// 1101, where unpadded both would end in 111.
std::string CompactDate(std::chrono::year_month_day date) {
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

} // namespace

LevelType DailyEvents::ChooseTodaysEvent(Data::UserData& userData) {
    // A reference, so both the switch and the repair below change the profile itself.
    int& day = userData.dungeonOrBoss;
    if (const DateTime now = TimeUtility::GetNetNow(); DateOf(now) != DateOf(userData.dungeonBossEventTime)) {
        day = (day + 1) % 2;
        userData.dungeonBossEventTime = now;
    }
    // A bad stored value such as 5 gets here when the date has not changed, and is put back to
    // DungeonDay.
    if (day != DungeonDay && day != BossDay) {
        Log::Warning("错误数值: {0}", day);
        day = DungeonDay;
    }
    return day == BossDay ? LevelType::Boss : LevelType::Dungeon;
}

int& DailyEvents::FreeEntries(Data::UserData& userData, LevelType type) {
    return type == LevelType::Boss ? userData.bossFreeTime : userData.dungeonFreeTime;
}

void DailyEvents::ResetKeyAdvert(Data::DataPlayer& player) {
    Preferences& preferences = Preferences::Get();
    const std::string today = CompactDate(DateOf(Clock::Now()));
    if (preferences.GetString(LastCheckDateKey) == today)
        return;
    player.userData.watchAdAwardKeyCount = 0;
    preferences.SetString(LastCheckDateKey, today);
    preferences.Save();
    player.SaveData();
}

bool DailyEvents::IsKeyAdvertLeft(const Data::UserData& userData) {
    return userData.watchAdAwardKeyCount < MaxAdsPerDay;
}

} // namespace Orbek
