/*
 * Reports the start and the end of a run to the analytics, choosing the event by the type of
 * battle. A start also raises that type's counter in the profile, so `ReportStart` must be called
 * once per run; `ReportEnd` changes no counter.
 */
#include "screens/hud/RunAnalytics.h"

#include "battle/units/BattlingUnit.h"
#include "data/balance/NumericalValueUtility.h"
#include "data/profile/Player.h"
#include "services/analytics/TDTracking.h"

namespace Orbek::RunAnalytics {
namespace {

float CoinMultiplier(int episode) {
    // Without such a card effect, a multiplier of 1 takes its place.
    const Effect allCoin =
        Player().GetEffectsFromCard().ValueOr(EnumEffectType::AllCoin, {1, EnumEffectCalculateType::Multi});
    return NumericalValueUtility::EpisodeCrown(episode) * BattlingUnit::CalculateValue(1, allCoin) *
           NumericalValueUtility::PackCoinFactor;
}

/// True for the first entry.
bool CountEntry(int& enterCount) {
    // Compares the old count and then raises it: 0 gives true and leaves 1, and the next call
    // gives false.
    return enterCount++ == 0;
}

} // namespace

void ReportStart(const UIBattlingParam& firstLevel) {
    TDTracking& tracking = TDTracking::Instance();
    Data::UserData& user = Player().userData;
    const int episode = firstLevel.CurrentEpisode;
    const int level = firstLevel.CurrentLevel;
    switch (firstLevel.BattleType) {
    case LevelType::MainLine:
        return tracking.MainLineStartEvent(episode, level, CountEntry(user.MainLineEnterCount),
                                           CoinMultiplier(episode));
    case LevelType::Dungeon:
        // Each type has its own counter, so the first dungeon counts as a first entry even after
        // many main-line runs.
        return tracking.DungeonStartEvent(episode, level, CountEntry(user.DungeonEnterCount), 0);
    case LevelType::Boss:
        return tracking.BossStartEvent(episode, level, CountEntry(user.BossEnterCount), 0);
    }
}

void ReportEnd(const UIBattlingParam& lastLevel, DateTime startTime) {
    // Picks a member function, so the three end events must share one signature. Whatever is
    // neither boss nor dungeon is reported as main line.
    const auto report = lastLevel.BattleType == LevelType::Boss      ? &TDTracking::BossEndEvent
                        : lastLevel.BattleType == LevelType::Dungeon ? &TDTracking::DungeonEndEvent
                                                                     : &TDTracking::MainLineEndEvent;
    (TDTracking::Instance().*report)(startTime, Clock::Now(), lastLevel.CurrentEpisode, lastLevel.CurrentLevel,
                                     lastLevel.IsWin);
}

} // namespace Orbek::RunAnalytics
