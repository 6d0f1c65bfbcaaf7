/*
 * Pays a finished run into the profile in two steps, each of which takes effect once. Count enters
 * the run and an event's gems; Claim pays the coins or red bottles and counts first if nobody has.
 */
#include "battle/level/RunSettlement.h"

#include "data/profile/DataPlayer.h"
#include "data/profile/Progress.h"
#include "engine/platform/Log.h"

namespace Orbek {

int RunSettlement::Count(Data::DataPlayer& player) {
    // A filled shownRecord also marks the run as counted.
    if (shownRecord)
        return *shownRecord;
    // A run that ended has shown the player how to send troops, whether or not they did.
    player.userData.GuideInfo[GuideStep::SummonUnit] = true;
    player.AddBattleNum();
    shownRecord = RecordHighestLevel(player);
    if (!IsMainLine())
        player.AddGem(run.RewardGemNum, run.SettlementLevelType == LevelType::Boss ? "BossEnd" : "DungeonEnd");
    return *shownRecord;
}

int RunSettlement::RecordHighestLevel(Data::DataPlayer& player) const {
    // Progress refers into the profile, so assigning its highestLevel below changes the player's
    // data although the local is const.
    const auto progress = Data::Progress::Of(player.userData, run.SettlementLevelType);
    const int episode = run.CurrentEpisode;
    const int level = run.CurrentEpisodeLevel;
    // A lower tier is already complete and shows its full number of levels. With a record of tier
    // 3, level 5, a run to level 4 of tier 3 still shows 5, and one to level 7 stores and shows 7.
    if (episode < progress.highestTier)
        return Data::LevelsPerTier(run.SettlementLevelType);
    if (episode > progress.highestTier || level > progress.highestLevel) {
        progress.highestLevel = level;
        if (IsMainLine() && episode == progress.highestTier)
            Log::Info("currentEpisodeLevel: {0}", level);
    }
    return progress.highestLevel;
}

void RunSettlement::Claim(Data::DataPlayer& player, int payout) {
    // The flag is set before anything is paid, so a repeated call ends here.
    if (std::exchange(isClaimed, true))
        return;
    Count(player);
    if (IsMainLine())
        player.AddCoin(BIorF(payout), "MainLineLevelEnd", false);
    else
        player.AddRedBottle(payout, run.SettlementLevelType == LevelType::Boss ? "BossReward" : "DungeonReward");
    player.LastBattleType = run.SettlementLevelType;
}

} // namespace Orbek
