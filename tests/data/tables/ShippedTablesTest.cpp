/*
 * Loads the real tables and checks that their values fit together and stay within the limits that
 * the game relies on. Each test first loads the data managers it needs through the fixture, then
 * looks rows up by the ids and enum maps that the code itself uses. Some tests look for rows that
 * are missing or unreachable; others add up the best values a player can get and hold the total to
 * a ceiling.
 */
#include "data/managers/DataUnit.h"
#include "support/DataTest.h"

#include <map>

// What the code expects of the tables' values, which a designer could break without the bake noticing.
namespace Orbek::Data {
namespace {

using ShippedTablesTest = DataTest;

TEST_F(ShippedTablesTest, EveryLevelThatARunEntersExistsAndFillsTheWidth) {
    LoadWithUnits<DataLevel>();
    const DataLevel& levels = Get<DataLevel>();
    // The range goes one level past the episode, so the level after its last one must exist as
    // well.
    for (int id = 1; id <= LevelsPerEpisode + 1; ++id) {
        // An ASSERT, because the lines below use the pointer.
        ASSERT_NE(levels.GetLevelData(id), nullptr) << id;
        int width = 0;
        // A BigBrick also covers the column to its right, so one at x 10 reaches 11 just as a
        // small cell at x 11 does. The check is for equality: a level that is too wide fails like
        // one that is too narrow.
        for (const GridCell& cell : levels.GetLevelData(id)->Grid())
            width = std::max(width, cell.x + (cell.cellType == GridCell::BigBrick ? 1 : 0));
        EXPECT_EQ(width, 11) << id;
    }
    for (int id = 1; id <= LevelsPerDungeonTier; ++id)
        EXPECT_NE(levels.GetDungeonEventData(id), nullptr) << id;
    for (int id = 1; id <= LevelsPerBossTier; ++id)
        EXPECT_NE(levels.GetBossEventData(id), nullptr) << id;
    // There must be exactly as many bosses among the enemies as a boss tier has levels.
    EXPECT_EQ(std::ranges::count(Get<DataUnit>().GetAllEnemyData(), 1, &EnemyData::IsBoss), LevelsPerBossTier);
}

TEST_F(ShippedTablesTest, EveryWorkshopAttributeCanBeReached) {
    Load<DataWorkshop>();
    const DataWorkshop& workshop = Get<DataWorkshop>();
    // Holds the ids from the group chains of all three categories, repeats included.
    std::vector<int> reached;
    for (const auto category : {WorkshopCategory::Attack, WorkshopCategory::Defense, WorkshopCategory::Income}) {
        for (const WorkshopGroupData* group : workshop.GetGroupChain(category))
            reached.insert(reached.end(), group->WorkshopIds.begin(), group->WorkshopIds.end());
    }
    // A count of exactly 1 catches both an attribute that no chain offers and one that is offered
    // twice.
    for (const auto& [type, attribute] : DataWorkshop::EffectType2Workshop)
        EXPECT_EQ(std::ranges::count(reached, static_cast<int>(attribute)), 1) << static_cast<int>(attribute);
}

TEST_F(ShippedTablesTest, EveryResearchEntryOpensTheNextAndKeepsAPositiveValue) {
    LoadWithUnits<DataLevel>();
    for (const auto& [entry, type] : DataLevel::Research2EffectType) {
        const ResearchData* research = Get<DataLevel>().GetResearchData(static_cast<int>(entry));
        ASSERT_NE(research, nullptr) << static_cast<int>(entry);
        EXPECT_GE(research->MaxLevel, 5) << research->EnumKey;
        // The value is taken at the highest level, the furthest that the research can go.
        EXPECT_GT(DataPlayer::GetUnitAttrBounds(research->Id, research->MaxLevel, Get<DataLevel>()), 0)
            << research->EnumKey;
    }
}

TEST_F(ShippedTablesTest, NoUpgradeMakesAUnitImmortal) {
    Load<DataWorkshop, DataCard>();
    const auto best = [](EnumWorkshop id) {
        const WorkshopData& attribute = *Get<DataWorkshop>().GetWorkshopData(static_cast<int>(id));
        return attribute.ValueAt(attribute.ValueMaxLevel);
    };
    const CardData& card = *Get<DataCard>().GetCardData(EnumCard::ExtraDefense);
    // The workshop attribute and the card are judged by their sum at top level, so raising either
    // one in its table can break the limit.
    EXPECT_LE(best(EnumWorkshop::DefensePercentage) + Get<DataCard>().GetCardEffectValue(card.Id, card.MaxLevel()), 80);
    EXPECT_LE(best(EnumWorkshop::ReviveChance), 50);
}

TEST_F(ShippedTablesTest, NoChanceOrShareComesNearCertainty) {
    LoadWithUnits<DataWorkshop, DataCard, DataLevel>();
    // Sums the best value of each effect over workshop, cards and research. A type starts at 0
    // when first used, so an effect that lacks one of the sources needs no special case.
    std::map<EnumEffectType, float> best;
    for (const auto& [type, id] : DataWorkshop::EffectType2Workshop) {
        const WorkshopData& attribute = *Get<DataWorkshop>().GetWorkshopData(static_cast<int>(id));
        best[type] += attribute.ValueAt(attribute.ValueMaxLevel);
    }
    for (const auto& [type, id] : DataCard::EffectType2Card) {
        const CardData& card = *Get<DataCard>().GetCardData(id);
        best[type] += Get<DataCard>().GetCardEffectValue(card.Id, card.MaxLevel());
    }
    for (const auto& [entry, type] : DataLevel::Research2EffectType) {
        const ResearchData& research = *Get<DataLevel>().GetResearchData(static_cast<int>(entry));
        best[type] += DataPlayer::GetUnitAttrBounds(research.Id, research.MaxLevel, Get<DataLevel>());
    }
    using enum EnumEffectType;
    // The limit applies to the sum: 50, 20 and 15 would each pass alone, but together they make 85
    // and fail.
    for (const EnumEffectType type : {CriticalChance, RicochetChance, MultishotChance, KnockbackChance, HealthRegen,
                                      FreeUpgrades, ResearchShieldRate, ResearchPoisonDamage})
        EXPECT_LE(best[type], 80) << static_cast<int>(type);
}

} // namespace
} // namespace Orbek::Data
