/*
 * Decides what follows from a death. RemoveUnit takes the unit off the field and, while a run is
 * on, passes the death to OnEnemyDied or OnOurUnitDied. The last of our units to fall loses the
 * run. A main-line or boss level is won when no enemy is left, a dungeon level when enough listed
 * enemies have been killed. A win either ends the run with a settlement, after the last level of
 * an episode or tier, or records the progress, pays the level's reward and goes through
 * StartNextLevel.
 */
#include "battle/level/LevelControl.h"

#include "battle/level/HeadUpDisplay.h"
#include "battle/level/LevelRewards.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/events/BattleEvents.h"
#include "core/forms/UIFormParams.h"
#include "core/startup/GameEntry.h"
#include "data/balance/NumericalValueUtility.h"
#include "data/profile/DataPlayer.h"
#include "data/profile/Progress.h"
#include "engine/tween/Tween.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

/// Real seconds between the last kill of a dungeon level and the next level.
constexpr float DungeonWinDelay = 1;
constexpr Vec2 RewardDropPoint{0, 0};

} // namespace

void LevelControl::RemoveUnit(int entityGId, bool isEnemy) {
    // A unit that has already been removed is not found, so a second call for it changes nothing
    // and its death counts once.
    const EntityUnitLogicBase* unit = Side(isEnemy).Find(entityGId);
    if (!unit)
        return;
    // Read before the removal, after which the pointer must not be used.
    const int unitId = unit->UnitData().UnitId;
    Side(isEnemy).Remove(entityGId);
    entityLoader.HideEntity(entityGId);

    // After the end of a run units still leave the field, but their deaths no longer count.
    if (!IsRunning())
        return;
    if (isEnemy)
        OnEnemyDied(entityGId);
    else
        OnOurUnitDied(unitId);
}

void LevelControl::OnEnemyDied(int serialId) {
    LevelBattlingData& run = levelBattlingData;
    if (IsLevelType(LevelType::Dungeon)) {
        // Dungeon enemies come in over time, so an empty field proves nothing there and the kills
        // are counted instead.
        CountDungeonKill(serialId);
    } else if (run.dicEnemyUnits.Empty()) {
        run.isWin = true;
        if (IsLevelType(LevelType::MainLine))
            UpdateMainLineLevelData();
        else
            BossEventBattleResultJudgement();
    }
    if (!IsLevelType(LevelType::MainLine))
        GameEntry::Event().Fire<RefreshBattleInfoEventArgs>(this, ++run.currentDefeatEnemyCount);
}

void LevelControl::OnOurUnitDied(int unitId) {
    // The newest death goes to the back, which is where Resurrection takes from.
    levelBattlingData.latestDiedUnit.push_back(unitId);
    if (auto* statistics = StatisticsOf(unitId))
        ++statistics->my_unit_deaths_num;
    GameEntry::Event().Fire<ChangeOurUnitNumEventArgs>(this, -1);
    if (levelBattlingData.dicOurUnits.Empty())
        LevelLoseSettlement();
}

void LevelControl::UpdateMainLineLevelData() {
    LevelBattlingData& run = levelBattlingData;
    // This and the level are references into levelInitData, which StartNextLevel loads from, so a
    // change made through them decides the next map.
    int& episode = levelInitData.currentMainLineEpisode;
    int& level = levelInitData.currentMainLineEpisodeLevel;
    const auto progress = Data::Progress::Of(dataPlayer.userData, LevelType::MainLine);
    EventPool& event = GameEntry::Event();

    CheckIfFreeUpgradeUnit();
    ResetOurUnitPosition();
    // Each main-line win uses up one, and never more than is left: 3 becomes 2, and 0.5 becomes 0.
    run.gameSpeedBonusNum = std::max(run.gameSpeedBonusNum - 1, 0.0f);
    event.Fire<BattleSpeedUpBonusNumChangeEvent>(this, run.gameSpeedBonusNum);
    // Survivors have to be counted before ReportPassedLevel copies the statistics.
    run.dicOurUnits.ForEach([this](const EntityUnitLogicBase& survivor) {
        if (auto* statistics = StatisticsOf(survivor.UnitData().UnitId))
            ++statistics->my_unit_residue_num;
    });
    ReportPassedLevel(level, episode, "MainLine");

    if (level >= Data::LevelsPerEpisode) {
        // The run ends before the settlement opens, so a late death can no longer decide anything.
        // EndRun has to leave battleCoinGot as it is, because it is read on the next line: 120
        // coins with a crown of 3 pay 360.
        EndRun();
        const BIorF coins = BIorF(run.battleCoinGot) * BIorF(NumericalValueUtility::EpisodeCrown(episode));
        OpenSettlement(MainLineSettlement(true, static_cast<int>(coins)));
        // Comes after the settlement has been put together, which describes the episode just won.
        progress.PassTier(episode, level);
        return;
    }
    progress.PassLevel(episode, level);
    event.Fire<FoodDropEventArgs>(this, BIorF(LevelRewards::GetFoodPassLevelReward(run)), RewardDropPoint);
    event.Fire<CoinDropEventArgs>(this, BIorF(LevelRewards::GetCoinPassLevelReward(run, dataPlayer.userData, episode)),
                                  RewardDropPoint);
    StartNextLevel(false);
    // The counts are per level. They are cleared after the report has copied them, and the next
    // level starts with new ones.
    dataPlayer.LevelOurUnitNumDataDic.Clear();
    dataPlayer.InitLevelOurUnitNumDataDic();
    event.Fire<RefreshUnitPowerLevelCellEventArgs>(this);
}

void LevelControl::CheckIfFreeUpgradeUnit() {
    const float chance = levelBattlingData.cardEffect.ValueOr(EnumEffectType::FreeUpgrades, {}).value;
    // The chance is in percent: 25 succeeds for draws up to 0.25.
    if (Random::Value() <= chance / 100)
        GameEntry::Event().Fire<BattleFormUnitFreeUpgradeEventArgs>(this, true);
}

void LevelControl::CountDungeonKill(int serialId) {
    LevelBattlingData& run = levelBattlingData;
    // Bricks and other enemies that are not on the list do not count towards the win, and erasing
    // the id keeps one enemy from counting twice.
    if (std::erase(run.dungeonEnemyIdList, serialId) == 0)
        return;
    GameEntry::Event().Fire<DungeonLevelEnemyDieEventArgs>(this);
    // With 10 enemies in the level, kills 1 to 9 return here and the tenth goes on to the win.
    if (++run.dungeonLevelKilledEnemyNum < run.allDungeonLevelEnemyNum)
        return;
    run.isWin = true;
    // Unscaled keeps the wait the same at any battle speed. Tied to levelInPlay, it is dropped if
    // the level ends first, so it cannot win a level that is already gone.
    Tween::Wait(DungeonWinDelay).Then([this] { UpdateDungeonLevelData(); }).Unscaled().Play(levelInPlay.Get());
}

void LevelControl::UpdateDungeonLevelData() {
    isBeginDungeonLevel = false;
    ResetDungeonLevelOutUnitPosition();
    WinEventLevel();
}

void LevelControl::BossEventBattleResultJudgement() {
    // Done before the branch, because both kinds of win may lead straight into another battle.
    ResetOurUnitPosition();
    if (bossHasArrived)
        SwitchBossEventBossLevel();
    else
        SwitchBossEventMainLineLevel();
}

/// The maps between two bosses pay nothing and go round for as long as the countdown runs.
void LevelControl::SwitchBossEventMainLineLevel() {
    int& map = levelInitData.currentSpecialLevelMainLineLevel;
    // Has to come before the next line changes the map, or the report would name the wrong one.
    ReportPassedLevel(map, levelInitData.currentSpecialLevelTier, "BossMainLevel");
    // The last map of an episode is followed by the first, and the tier stays the same.
    map = map < Data::LevelsPerEpisode ? map + 1 : 1;
    StartNextLevel(false);
}

void LevelControl::SwitchBossEventBossLevel() {
    WinEventLevel();
    // The win over a tier's last boss ends the run, and then there is no return to the maps to
    // announce.
    if (IsRunning())
        GameEntry::Event().Fire<BossLevelStateEventArgs>(this, false);
}

/// A dungeon level's enemies are all dead, or a boss is.
void LevelControl::WinEventLevel() {
    const LevelType type = levelInitData.currentLevelType;
    const bool isBoss = type == LevelType::Boss;
    const std::string name = isBoss ? "Boss" : "Dungeon";
    int& tier = levelInitData.currentSpecialLevelTier;
    int& level = levelInitData.currentSpecialLevel;
    const auto progress = Data::Progress::Of(dataPlayer.userData, type);
    // Looked up while level and tier still stand for the level just won.
    const EventReward reward = LevelRewards::GetEventReward(type, level, tier);
    EventPool& event = GameEntry::Event();

    ReportPassedLevel(level, tier, name);
    // On the last level of a tier the reward goes into the settlement and is not paid here. On
    // earlier levels the gems are added at once and the bottles are sent out as a drop.
    if (level >= Data::LevelsPerTier(type)) {
        EndRun();
        OpenSettlement(EventSettlement(true, reward));
        progress.PassTier(tier, level);
        return;
    }
    progress.PassLevel(tier, level);
    event.Fire<FoodDropEventArgs>(this, BIorF(LevelRewards::GetFoodPassLevelReward(levelBattlingData)),
                                  RewardDropPoint);
    dataPlayer.AddGem(reward.gems, name + "PassLevelReward");
    event.Fire<RedBottleDropEventArgs>(this, reward.redBottles);
    event.Fire<DungeonBattleLevelTitleChangeEventArgs>(this, type, level, tier);
    // Cleared before the next level is loaded, since the boss that the flag announced is dead.
    if (isBoss)
        dataPlayer.userData.isBossLevel = false;
    StartNextLevel(true);
}

/// The display keeps `isWin` for the report that ends the run, where it says that a level of an event was won.
void LevelControl::StartNextLevel(bool isWin) {
    // Loading comes first: the battle state and the display below are then set for the new level.
    LoadLevelByInitData();
    ChangeBattleState(BattleState::Battling);

    const LevelInitData& next = levelInitData;
    // Outside the boss event there is no map between bosses, and the display gets 1.
    const int bossMap = IsLevelType(LevelType::Boss) ? next.currentSpecialLevelMainLineLevel : 1;
    UpdateHeadUpDisplay(UIBattlingParam::Create(isWin, next.currentLevelType, next.Episode(), next.Level(), bossMap));
}

void LevelControl::ReportPassedLevel(int level, int episode, const std::string& levelType) const {
    // Copies the counts into a plain list, so clearing the dictionary afterwards does not touch
    // what was collected here.
    std::vector<Data::LevelOurUnitNumData> statistics;
    for (const auto& [kind, ofKind] : dataPlayer.LevelOurUnitNumDataDic)
        statistics.push_back(ofKind);
    TDTracking::Instance().passLevelEvent(statistics, level, episode, levelType);
}

} // namespace Orbek
