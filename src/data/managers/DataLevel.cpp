/*
 * Copies five tables into records, then refuses the load if a battle could not run on them. OnLoad
 * fills all five before it checks any, and the order of the checks matters: the battle check looks
 * up the dungeon's level, which must already be known to exist. After that the lookups only read.
 * The static reward methods go through the shared manager that Levels() returns, so they depend on
 * the tables being loaded.
 */
#include "data/managers/DataLevel.h"

#include "data/managers/DataTableExtension.h"
#include "data/managers/Managers.h"
#include "data/profile/UserData.h"
#include "data/tables/ConfigKeys.h"
#include "data/tables/TableText.h"
#include "engine/base/Excerpt.h"
#include "framework/config/ConfigManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>

namespace Orbek::Data {

using namespace DataTableExtension;

namespace {

// Ids past this number reuse the rows from 1 on, so raising it makes OnLoad demand more rows of
// the Episode table.
constexpr int DistinctEpisodes = 10;

/// Tiers have no end, so a reward saturates rather than wrap round to one below zero.
int PerTier(int tier, int amount) {
    // The multiplication is done in 64 bits, where the product of two ints fits, and is narrowed
    // only after the clamp. Tier 3 at 50 gives 150, tier 2 at 2000000000 gives 2147483647, and a
    // negative product gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{tier} * amount, 0, std::numeric_limits<int>::max()));
}

/// 1 to `last`.
auto Numbers(int last) {
    // The end of iota is exclusive, hence the added 1: Numbers(3) yields 1, 2 and 3.
    return std::views::iota(1, last + 1);
}

/// Every list names at least one enemy: a dungeon counts its enemies as they come, and waits for ever on one that never
/// comes.
template <class Record, class Row>
void RequireEnemies(const Records<Record>& records, std::vector<int> Row::*enemies) {
    // Record and Row are separate parameters because a pointer to an inherited field has the type
    // of the base struct that declares it, while the records hold the derived struct.
    for (const Record& record : records)
        if ((record.*enemies).empty())
            throw records.Damaged(record, "it lists no enemy");
}

} // namespace

void DataLevel::OnPreload() {
    LoadDataTable("Level");
    LoadDataTable("DungeonEvent");
    LoadDataTable("BossEvent");
    LoadDataTable("Episode");
    LoadDataTable("Research");
}

void DataLevel::OnLoad() {
    dicLevelData.AddAll(GetRows<DRLevel>());
    dicDungeonEventData.AddAll(GetRows<DRDungeonEvent>());
    dicBossEventData.AddAll(GetRows<DRBossEvent>());
    dicEpisodeData.AddAll(GetRows<DREpisode>());
    dicResearchData.AddAll(GetRows<DRResearch>());
    dicLevelData.Require(Numbers(LevelsPerEpisode));
    // The dungeon's level id comes from the configuration and may lie outside the episode's
    // levels, so it is required by itself.
    dicLevelData.Require(std::array{GameEntry::Config().GetInt(ConfigKey::DungeonLevelId)});
    // GetEpisodeData folds any positive id into this range, so these rows are all it needs to
    // answer every one.
    dicEpisodeData.Require(Numbers(DistinctEpisodes));
    dicDungeonEventData.Require(Numbers(LevelsPerDungeonTier));
    dicBossEventData.Require(Numbers(LevelsPerBossTier));
    dicResearchData.RefuseDamaged(ResearchFault);
    RequireWhatABattleDrawsOn();
}

// A battle draws its enemies from these lists and lays out these grids. Damage in them fails the load here rather than
// a run later.
void DataLevel::RequireWhatABattleDrawsOn() const {
    RequireEnemies(dicEpisodeData, &LevelEpisodeData::EnermyIds);
    RequireEnemies(dicDungeonEventData, &DungeonEventData::EnermyIds);
    for (const LevelData& level : dicLevelData) {
        try {
            // The cells are thrown away: the call is made for the exceptions that parsing raises.
            level.Grid();
        } catch (const std::exception& error) {
            // Grid does not know which record it belongs to in its messages, so the error is
            // raised again with the level attached.
            throw dicLevelData.Damaged(level, error.what());
        }
    }
    // Find is dereferenced without a null test because OnLoad has required this very id. Keep this
    // check after that one.
    const LevelData& dungeonMap = *dicLevelData.Find(GameEntry::Config().GetInt(ConfigKey::DungeonLevelId));
    // A grid can parse well and still hold bricks only, so the spawn points need a test of their
    // own. One enemy cell is enough.
    if (std::ranges::none_of(dungeonMap.Grid(), [](const GridCell& cell) { return cell.cellType == GridCell::Enemy; }))
        throw dicLevelData.Damaged(dungeonMap, "the dungeon's grid has no place for its enemies to enter");
}

void DataLevel::OnUnload() {
    dicLevelData.Clear();
    dicDungeonEventData.Clear();
    dicBossEventData.Clear();
    dicEpisodeData.Clear();
    dicResearchData.Clear();
}

// Several entries share an effect type: the five Power entries all feed Attack, and the blade's
// and wizard's stuns both feed ResearchStunCD. A search by effect type alone therefore finds
// entries of several unit kinds. The size is also written in the header, and an entry too few
// would leave a zeroed pair at the end without a compile error.
const std::array<std::pair<EnumResearch, EnumEffectType>, 25> DataLevel::Research2EffectType{{
    {EnumResearch::WarriorPower, EnumEffectType::Attack},
    {EnumResearch::WarriorHealth, EnumEffectType::MaxHealth},
    {EnumResearch::WarriorSplashDamage, EnumEffectType::SplashDamage},
    {EnumResearch::WarriorShield, EnumEffectType::ResearchShieldCD},
    {EnumResearch::WarriorUnlimitedShield, EnumEffectType::ResearchShieldRate},
    {EnumResearch::ArcherPower, EnumEffectType::Attack},
    {EnumResearch::ArcherHealth, EnumEffectType::MaxHealth},
    {EnumResearch::ArcherTimeBomb, EnumEffectType::ResearchBombCD},
    {EnumResearch::ArcherTimeBombExpansion, EnumEffectType::ResearchBombArea},
    {EnumResearch::ArcherProgrammedTimeBomb, EnumEffectType::ResearchBombDamage},
    {EnumResearch::BladePower, EnumEffectType::Attack},
    {EnumResearch::BladeHealth, EnumEffectType::MaxHealth},
    {EnumResearch::BladeSplashDamage, EnumEffectType::SplashDamage},
    {EnumResearch::BladeStun, EnumEffectType::ResearchStunCD},
    {EnumResearch::BladeStunDuration, EnumEffectType::ResearchStunDuration},
    {EnumResearch::WizardPower, EnumEffectType::Attack},
    {EnumResearch::WizardHealth, EnumEffectType::MaxHealth},
    {EnumResearch::WizardPoison, EnumEffectType::ResearchPoisonCD},
    {EnumResearch::WizardPoisionPower, EnumEffectType::ResearchPoisonDamage},
    {EnumResearch::WizardStun, EnumEffectType::ResearchStunCD},
    {EnumResearch::WizardStunDuration, EnumEffectType::ResearchStunDuration},
    {EnumResearch::HealerPower, EnumEffectType::Attack},
    {EnumResearch::HealerHealth, EnumEffectType::MaxHealth},
    {EnumResearch::HealerTeamHeal, EnumEffectType::ResearchTeamHealCD},
    {EnumResearch::HealerTeamHealPower, EnumEffectType::ResearchTeamHealPower},
}};

// Subtracting 1 before the remainder and adding it after keeps the result within 1 to 10: 10 stays
// 10 rather than becoming 0, 11 becomes 1 and 25 becomes 5. Zero and negative ids give null.
const LevelEpisodeData* DataLevel::GetEpisodeData(int id) const {
    // The remainder of -9 would wrap it round to episode 1.
    return id > 0 ? dicEpisodeData.Find((id - 1) % DistinctEpisodes + 1) : nullptr;
}

// Cells are separated by '|' and their column, row and type by '_': "2_3_1|4_5_3" gives a small
// brick at column 2, row 3 and an enemy at column 4, row 5. The first bad entry throws, so a
// caller gets the whole grid or none of it.
std::vector<GridCell> LevelData::Grid() const {
    std::vector<GridCell> cells;
    for (const std::string_view entry : TableText::Split(DRLevel::Grid, '|')) {
        const auto pieces = TableText::Split(entry, '_');
        // Pieces beyond the third are ignored.
        if (pieces.size() < 3)
            throw std::invalid_argument(fmt::format("'{0}' is not a cell", Excerpt(entry)));
        const auto piece = [&](std::size_t index) { return TableText::ParseInt(pieces[index]); };
        // Braces evaluate from left to right, so the pieces are parsed in the order column, row,
        // type.
        const GridCell cell{piece(0), piece(1), piece(2)};
        // The field is fitted to the columns and rows from 1, and keeps every unit in; a brick left or above of them
        // could never be reached, and its level never won.
        if (cell.x < 1 || cell.y < 1 || cell.x > DRLevel::Columns || cell.y > DRLevel::MostRows)
            throw std::invalid_argument(fmt::format("'{0}' lies outside the field of {1} columns and {2} rows",
                                                    Excerpt(entry), DRLevel::Columns, DRLevel::MostRows));
        // Duplicates are kept, in the order of the text; only their total is limited, below.
        cells.push_back(cell);
    }
    // The same cell may be named again and again.
    if (cells.size() > std::size_t{DRLevel::Columns} * DRLevel::MostRows)
        throw std::invalid_argument(fmt::format("it has {0} cells, more than the field of {1} columns and {2} rows",
                                                cells.size(), DRLevel::Columns, DRLevel::MostRows));
    return cells;
}

// The level picks the row and the tier multiplies its amount: a Potion of 20 at tier 4 pays 80.
// Tier 0 pays nothing.
int DungeonEventData::DungeonRewardRedBottle(int dungeonLevel, int tier) {
    const auto* row = Levels().GetDungeonEventData(dungeonLevel);
    return row ? PerTier(tier, row->Potion) : 0;
}

int DungeonEventData::DungeonRewardGem(int dungeonLevel, int tier) {
    const auto* row = Levels().GetDungeonEventData(dungeonLevel);
    return row ? PerTier(tier, row->Gem) : 0;
}

int BossEventData::BossRewardRedBottle(int bossLevel, int tier) {
    const auto* row = Levels().GetBossEventData(bossLevel);
    return row ? PerTier(tier, row->Potion) : 0;
}

int BossEventData::BossRewardGem(int bossLevel, int tier) {
    const auto* row = Levels().GetBossEventData(bossLevel);
    return row ? PerTier(tier, row->Gem) : 0;
}

} // namespace Orbek::Data
