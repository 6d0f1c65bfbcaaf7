/*
 * Holds the growth curves for prices, rewards and enemy strength. The difficulty formulas are
 * built from powers of tier, episode and level and scale a base value, while the workshop price is
 * worked out in whole numbers because it outgrows a float's precision.
 */
#include "data/balance/NumericalValueUtility.h"

#include "data/tables/GameRows.h"

#include <algorithm>
#include <cmath>

namespace Orbek::NumericalValueUtility {
namespace {

float Pow(float base, int exponent) {
    return std::pow(base, static_cast<float>(exponent));
}

float TierFactor(int tier) {
    return std::pow(static_cast<float>(tier), 1.5f);
}

// Doubles with each boss level: tier 4 at level 3 gives 8 * 8 + 3 = 67.
float BossFactor(int bossTier, int bossLevel) {
    return TierFactor(bossTier) * Pow(2, bossLevel) + static_cast<float>(bossLevel);
}

} // namespace

BigInt WorkshopAttrCost(int level) {
    if (level < 2)
        return 100;
    level = std::min(level, DRWorkshop::MostLevels);
    const auto exponent = static_cast<unsigned>(level);
    // 84 * 1.1726^level + 63 * level - 50, with the ratio kept as a fraction of whole numbers. The
    // division comes after the multiplications so that only the last fraction is lost: level 2
    // costs 115 + 76 = 191.
    return BigInt::Pow(11726, exponent) * 84 / BigInt::Pow(10000, exponent) + (std::int64_t{63} * level - 50);
}

float EpisodeCrown(int episode) {
    return static_cast<float>(episode - 1) * 0.8f + 1;
}

// Episode 1, level 1 gives exactly the base value.
float MainLineEnemyDifficulty(float baseValue, int episode, int level) {
    return Pow(1.1f, level - 1) * baseValue * Pow(1.08f, episode - 1) + static_cast<float>(episode + level - 2);
}

float BossEventEnemyDifficulty(float baseValue, int level, int bossTier, int bossLevel) {
    return static_cast<float>(level) * baseValue * BossFactor(bossTier, bossLevel);
}

float BossEventBossDifficulty(float baseValue, int bossTier, int bossLevel) {
    return BossFactor(bossTier, bossLevel) * baseValue;
}

float DungeonEventEnemyDifficulty(float baseValue, int dungeonTier) {
    return TierFactor(dungeonTier) * baseValue * 1.45f;
}

} // namespace Orbek::NumericalValueUtility
