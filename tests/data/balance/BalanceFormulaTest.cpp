/*
 * Pins the balance formulas to fixed results, so that a change in their arithmetic or rounding
 * shows up. The functions are called directly, without loading a table.
 */
#include "data/balance/NumericalValueUtility.h"
#include "data/tables/GameRows.h"

#include <gtest/gtest.h>

namespace Orbek::NumericalValueUtility {
namespace {

TEST(BalanceFormulaTest, WorkshopPricesAreExact) {
    // Level -1 costs the same as level 1.
    for (const auto& [level, price] : {std::pair{-1, 100}, {1, 100}, {2, 191}, {3, 274}, {5, 451}, {10, 992}})
        EXPECT_EQ(WorkshopAttrCost(level), price) << level;
}

// At level 1e8 the workshop page took over a minute to work out one price.
TEST(BalanceFormulaTest, AWorkshopLevelPastTheMostCostsAsMuchAsTheMost) {
    const BigInt most = WorkshopAttrCost(DRWorkshop::MostLevels);
    // The price still rises on the last step, so the limit does not set in too early.
    EXPECT_LT(WorkshopAttrCost(DRWorkshop::MostLevels - 1), most);
    EXPECT_EQ(WorkshopAttrCost(DRWorkshop::MostLevels + 1), most);
    EXPECT_EQ(WorkshopAttrCost(200'000), most);
}

TEST(BalanceFormulaTest, EnemiesAndRewardsGrowAsDesigned) {
    EXPECT_EQ(EpisodeCrown(1), 1);
    EXPECT_EQ(EpisodeCrown(2), 1.8f);
    EXPECT_EQ(EpisodeCrown(3), 2.6f);
    // The values follow 1 + 0.8 x (episode - 1). EXPECT_EQ compares floats exactly, so even the
    // neighbouring 8.2f fails.
    EXPECT_EQ(EpisodeCrown(10), 8.200001f) << "the product is rounded to 32 bits before the sum";
    EXPECT_EQ(MainLineEnemyDifficulty(100, 1, 1), 100);
    EXPECT_EQ(MainLineEnemyDifficulty(100, 1, 2), 111);
    EXPECT_EQ(MainLineEnemyDifficulty(0, 4, 9), 11);
    EXPECT_EQ(BossEventEnemyDifficulty(10, 3, 1, 1), 90);
    EXPECT_EQ(BossEventBossDifficulty(10, 4, 2), 340);
    EXPECT_EQ(DungeonEventEnemyDifficulty(100, 1), 145);
    // 1160 is 145 x 8, as three doublings give.
    EXPECT_EQ(DungeonEventEnemyDifficulty(100, 4), 1160);
}

} // namespace
} // namespace Orbek::NumericalValueUtility
