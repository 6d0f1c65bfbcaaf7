#pragma once

#include "core/util/BigInt.h"

/// The formulas that scale prices, rewards and enemies. A difficulty formula applies to power and to health alike.
namespace Orbek::NumericalValueUtility {

/// The starter pack doubles coins and the epic pack triples them; every player has both.
inline constexpr float PackCoinFactor = 2 * 3;

/// Coins that buy `level` of a workshop attribute. A level past the most that an attribute may have costs as much as
/// that one, which is worked out in a moment.
BigInt WorkshopAttrCost(int level);
/// The coin multiplier of a main-line episode.
float EpisodeCrown(int episode);

float MainLineEnemyDifficulty(float baseValue, int episode, int level);
/// The common enemies on the way to a boss; `level` is the main-line level whose grid is being played.
float BossEventEnemyDifficulty(float baseValue, int level, int bossTier, int bossLevel);
float BossEventBossDifficulty(float baseValue, int bossTier, int bossLevel);
float DungeonEventEnemyDifficulty(float baseValue, int dungeonTier);

} // namespace Orbek::NumericalValueUtility
