/*
 * Lays out the maps of the three level types and places units on them. PrepareMap fetches the
 * grid, remembers the episode's row and fits the battlefield, and the Init methods then turn the
 * cells into bricks, enemies or spawn points. Main-line and boss-event maps are filled at once,
 * whereas a dungeon map just collects the points at which SpawnDungeonEnemy later places its
 * enemies. The boss replaces the enemies on the map when SetBossLevelInfo is called. The remaining
 * methods move our army to its starting places.
 */
#include "battle/level/LevelControl.h"

#include "battle/units/EntityUnitLogicBase.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataLevel.h"
#include "data/managers/DataUnit.h"
#include "data/tables/ConfigKeys.h"
#include "engine/platform/Random.h"
#include "framework/FrameworkException.h"
#include "framework/config/ConfigManager.h"

namespace Orbek {
namespace {

using Data::BigBrickId;
using Data::GridCell;
using Data::SmallBrickId;

/// The open ground below a main-line grid, where our army forms up.
constexpr int RowsForOurArmy = 6;
/// Units that enter on one spot must differ a little for the physics to push them apart.
constexpr float EntryScatter = 0.05f;

// Turns a failed lookup into an exception that names the table and the id, so callers can use the
// result without a test for null.
template <class Row>
const Row& Required(const Row* row, std::string_view table, int id) {
    if (!row)
        throw FrameworkException("The table {0} has no row {1}.", table, id);
    return *row;
}

// The size is passed as the upper bound, which relies on Range leaving that bound out. An empty
// list makes at() throw.
template <class T>
const T& RandomOf(const std::vector<T>& choices) {
    return choices.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size()))));
}

} // namespace

void LevelControl::SetBossLevelInfo(int bossMainLineLevel, LevelType levelType, int tier, int levelNum) {
    if (!IsRunning() || !IsLevelType(LevelType::Boss) || levelType != LevelType::Boss)
        return;
    // Has to be set before SpawnBoss, which picks the boss by this number.
    levelInitData.currentSpecialLevel = levelNum;
    levelInitData.currentSpecialLevelTier = tier;
    levelInitData.currentSpecialLevelMainLineLevel = bossMainLineLevel;
    RemoveAllEnemies();
    ResetOurUnitPosition();
    SpawnBoss(battlefield.BossSpawnPoint());
    ChangeBattleState(BattleState::Battling);
}

/// Sets the stage for a level and returns its grid.
std::vector<GridCell> LevelControl::PrepareMap(int levelId, int episode, int spareRows) {
    std::vector<GridCell> grid = Required(dataLevel.GetLevelData(levelId), "Level", levelId).Grid();
    const Data::LevelEpisodeData& episodeRow = Required(dataLevel.GetEpisodeData(episode), "Episode", episode);
    // LayOutMainLineMap draws its enemies from this row, so it has to be set before the cells are
    // walked.
    currentLevelInitData.SourceEpisodeData = &episodeRow;

    // Taken before LayOut changes the bounds; the comparison below then shows whether the army has
    // to be moved.
    const Rect lastField = battlefield.Bounds();
    battlefield.LayOut(Battlefield::Extent::Of(grid), spareRows, episodeRow.Map);
    // After a resize of the window the army may be standing outside the new field.
    if (battlefield.Bounds() != lastField)
        IsLevelType(LevelType::Dungeon) ? ResetDungeonLevelOutUnitPosition() : ResetOurUnitPosition();
    return grid;
}

void LevelControl::LayOutMainLineMap(int levelId, int episode) {
    // PrepareMap runs once, before the first cell, so the positions below already refer to the new
    // field. Cells of other types stay empty.
    for (const GridCell& cell : PrepareMap(levelId, episode, RowsForOurArmy)) {
        const Vec2 center = battlefield.CalculateGridPos(cell.x, cell.y);
        // A big brick is moved by half a cell in x and in negative y, which puts its centre on the
        // corner where four cells meet. Its cell in the grid therefore marks one corner of a block
        // of two by two.
        if (cell.cellType == GridCell::SmallBrick)
            CreateEnemyUnit(SmallBrickId, center, EnemyType::Brick);
        else if (cell.cellType == GridCell::BigBrick)
            CreateEnemyUnit(BigBrickId, center + Vec2(0.5f, -0.5f) * Battlefield::gridEdge, EnemyType::Brick);
        else if (cell.cellType == GridCell::Enemy)
            CreateEnemyUnit(RandomOf(currentLevelInitData.SourceEpisodeData->EnermyIds), center, EnemyType::Brick);
    }
}

void LevelControl::InitBattleMap() {
    LayOutMainLineMap(levelInitData.currentMainLineEpisodeLevel, levelInitData.currentMainLineEpisode);
}

// The tier of the boss event serves as the episode here, so it also selects the enemies and the
// look of the map.
void LevelControl::InitBossEventMainLineBattleMap() {
    LayOutMainLineMap(levelInitData.currentSpecialLevelMainLineLevel, levelInitData.currentSpecialLevelTier);
}

void LevelControl::InitDungeonEventBattleMap() {
    LevelBattlingData& run = levelBattlingData;
    const int level = levelInitData.currentSpecialLevel;
    run.allDungeonLevelEnemyNum = Required(dataLevel.GetDungeonEventData(level), "DungeonEvent", level).EnemyCount;
    // Counters and lists start afresh, or kills and spawn points of the previous level would count
    // towards this one.
    run.dungeonLevelSpawnedEnemyNum = 0;
    run.dungeonLevelKilledEnemyNum = 0;
    run.enemySpawnPosList.clear();
    run.dungeonEnemyIdList.clear();

    // All dungeon levels share this one grid. The level selects the enemy count and kinds, and the
    // tier selects the episode row.
    const int mapId = GameEntry::Config().GetInt(ConfigKey::DungeonLevelId);
    for (const GridCell& cell : PrepareMap(mapId, levelInitData.currentSpecialLevelTier, 0)) {
        const Vec2 center = battlefield.CalculateGridPos2(cell.x, cell.y);
        if (cell.cellType == GridCell::SmallBrick)
            CreateEnemyUnit(SmallBrickId, center, EnemyType::Brick);
        else if (cell.cellType == GridCell::Enemy)
            run.enemySpawnPosList.push_back(center);
    }
    // Set last, when the enemy count and the spawn points are in place.
    isBeginDungeonLevel = true;
}

// Kind and place are drawn independently of each other. InitDungeonEventBattleMap must have run
// before, because without a spawn point RandomOf throws.
void LevelControl::SpawnDungeonEnemy() {
    const int level = levelInitData.currentSpecialLevel;
    const int enemyId = RandomOf(Required(dataLevel.GetDungeonEventData(level), "DungeonEvent", level).EnemyIds());
    CreateEnemyUnit(enemyId, RandomOf(levelBattlingData.enemySpawnPosList), EnemyType::Enemy);
}

void LevelControl::SpawnBoss(Vec2 startPos) {
    // Levels count from 1 and the list from 0, so level 3 takes index 2. A level outside the list,
    // 0 included, makes at() throw.
    const int bossId = bossIdList.at(static_cast<std::size_t>(levelInitData.currentSpecialLevel - 1));
    CreateEnemyUnit(bossId, startPos, EnemyType::Brick);
    bossHasArrived = true;
}

// Gives each unit its own place in the line-up: three units get the indexes 0, 1 and 2 out of 3.
void LevelControl::ResetOurUnitPosition() {
    const UnitField& army = levelBattlingData.dicOurUnits;
    int index = 0;
    army.ForEach([&](EntityUnitLogicBase& unit) { unit.Teleport(battlefield.LineUpPosition(index++, army.Size())); });
}

void LevelControl::ResetDungeonLevelOutUnitPosition() {
    levelBattlingData.dicOurUnits.ForEach([this](EntityUnitLogicBase& unit) { unit.Teleport(OurEntryPoint()); });
}

Vec2 LevelControl::OurEntryPoint() const {
    const Vec2 point = IsLevelType(LevelType::Dungeon) ? Vec2(0, battlefield.GetDungeonLevelUnitPositionY())
                                                       : battlefield.OurSpawnPoint();
    // Drawn anew on each call, so units sent to the same point one after another differ in x by up
    // to 0.1, while y stays exact.
    return point + Vec2(Random::Range(-EntryScatter, EntryScatter), 0);
}

} // namespace Orbek
