/*
 * Works out what passing a level pays: food and coins from the run's workshop and card effects,
 * gems and red bottles from the event tables.
 */
#include "battle/level/LevelRewards.h"

#include "battle/level/LevelRecords.h"
#include "data/balance/NumericalValueUtility.h"
#include "data/managers/DataLevel.h"
#include "data/profile/UserData.h"

namespace Orbek::LevelRewards {
namespace {

/// The workshop gives the amount and a card multiplies it.
float PerLevel(float factor, const LevelBattlingData& run, EnumEffectType reward) {
    // Without a card the factor is 1, which leaves the workshop's amount unchanged.
    return factor * run.workshopEffect.ValueOr(reward, {}).value * run.cardEffect.ValueOr(reward, {.value = 1}).value;
}

} // namespace

float GetFoodPassLevelReward(const LevelBattlingData& run) {
    const float interest = run.workshopEffect.ValueOr(EnumEffectType::InterestPerLevel, {}).value;
    // Interest is a percentage: 20 becomes a factor of 1.2, so a workshop amount of 50 with a card
    // of 2 pays 120.
    return PerLevel(interest / 100 + 1, run, EnumEffectType::CashPerLevel);
}

float GetCoinPassLevelReward(const LevelBattlingData& run, const Data::UserData& profile, int episode) {
    // The packs multiply each other, so owning both gives 6 times the coins.
    const float packs = (profile.hasBuyedEpicPacks ? 3.0f : 1.0f) * (profile.hasBuyedStarterPacks ? 2.0f : 1.0f);
    return PerLevel(packs, run, EnumEffectType::CoinsPerLevel) * NumericalValueUtility::EpisodeCrown(episode);
}

// Every type but Dungeon is looked up as a boss event, so callers must rule out the main line
// first.
EventReward GetEventReward(LevelType event, int level, int tier) {
    if (event == LevelType::Dungeon) {
        return {.gems = Data::DungeonEventData::DungeonRewardGem(level, tier),
                .redBottles = Data::DungeonEventData::DungeonRewardRedBottle(level, tier)};
    }
    return {.gems = Data::BossEventData::BossRewardGem(level, tier),
            .redBottles = Data::BossEventData::BossRewardRedBottle(level, tier)};
}

} // namespace Orbek::LevelRewards
