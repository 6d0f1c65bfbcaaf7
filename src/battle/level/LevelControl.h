#pragma once

#include "battle/level/Battlefield.h"
#include "battle/level/LevelRecords.h"
#include "core/entities/EntityLoader.h"
#include "core/util/BIorF.h"

#include <memory>
#include <optional>

namespace Orbek {

class EntityUnitLogicBase;
struct BattleCoinChangeEventArgs;
struct BattleFormBlankPositionEventArgs;
struct BattlingUnit;
struct EntityDataBallisticObject;
struct EntityDataBoomObject;
struct EntityDataUnit;
struct EventReward;
struct LoadLevelEventArgs;
struct UISettlementParam;
class RunSettlement;

namespace Data {
class DataCard;
class DataLevel;
class DataPlayer;
class DataUnit;
struct LevelOurUnitNumData;
} // namespace Data

/// The way from one unit to another.
struct Separation {
    /// From centre to centre; zero when they coincide.
    Vec2 direction{0.0f};
    /// Between the outlines.
    float gap = 0;
};

/// Runs the battles: lays levels out, keeps the book of the units, answers their questions and decides the outcome.
/// Screens reach it through events, which `ProcedureLevel` passes on. Each topic below has a source file of its own.
///
/// A run is the levels played from one press of a battle button. It has one end: once it is won, lost or abandoned,
/// whatever was still under way (a death, a delayed win, a request) decides nothing.
class LevelControl {
public:
    // Only the controller changes these.
    LevelInitData levelInitData;
    CurrentLevelInitData currentLevelInitData;
    LevelBattlingData levelBattlingData;

    // Life cycle and state: LevelControl.cpp

    LevelControl(LevelManager& levelManager, CameraControl& cameraControl);
    /// Opens the forms that stay for as long as the scene does.
    void OnEnter();
    /// Clears the field before the controller goes.
    void Quick();

    /// Starts a run, or takes the running one to another level.
    void LoadLevel(const LoadLevelEventArgs& request);
    void ChangeBattleState(BattleState targetState);
    BattleState State() const { return battleState; }
    /// From the first level of a run to its end, which may come while the state is still Battling.
    bool IsRunning() const { return isSetLevelData; }
    const Battlefield& Field() const { return battlefield; }
    Battlefield& Field() { return battlefield; }

    // Time: LevelControlUpdate.cpp

    void Update(float elapseSeconds, float realElapseSeconds);
    void Pause();
    void Resume(float speedUpRate);
    /// For a speed-up that starts in the middle of a battle.
    void SpeedUp(float speed);
    bool IsPaused() const { return pause; }
    /// How fast the battle runs: 1, 1.5 with the speed-up, and three times that on accelerated levels.
    float SpeedFactor() const;

    // Units: LevelControlSpawning.cpp

    /// Both give the serial id; none outside a run, and none, with an error, for an unknown kind.
    std::optional<int> CreateOurUnit(int unitId, bool isResurrection);
    std::optional<int> CreateEnemyUnit(int unitId, Vec2 startPos, EnemyType enemyType);
    /// A unit just as its record describes it; gives the serial id. It joins its side in the next tick. None, with an
    /// error, for an entity that is no fighter.
    std::optional<int> ShowUnit(std::unique_ptr<EntityDataUnit> record, EnemyType enemyType);
    /// Records an upgrade bought with food; `value` is the attribute's new factor in all.
    void UpdateBattlingEffect(int unitId, AttrUpgradeType attr, float value);

    // Maps: LevelControlMaps.cpp

    /// Replaces the enemies with the boss of that level. Ignored unless a boss event is running.
    void SetBossLevelInfo(int bossMainLineLevel, LevelType levelType, int tier, int levelNum);

    // Deaths and wins: LevelControlResults.cpp

    /// Takes a unit off the field and decides what follows from its death.
    void RemoveUnit(int entityGId, bool isEnemy);

    // The end of a run: LevelControlSettlement.cpp

    /// Abandons the run.
    void PauseSettleLevel();
    /// Ends a run that is on, as the pause form's end button would, and claims what the last run has won and not yet
    /// been paid, as the settlement's home button would without an advert. For a battle that is about to go.
    void ClaimBeforeLeaving();

    // Card skills: LevelControlCards.cpp

    /// Counts an attack by one of our units towards the skills that watch its kind.
    void AddAttackCount(int unitId);
    void StunChance();
    void Resurrection();
    void DeathRay();
    void SuperUnit();
    void Inferno();
    /// Has no effect.
    void HeroMode() {}

    // What entities ask: LevelControlQueries.cpp

    /// All zero without a target.
    static Separation CalculateVector2BetweenEntities(const EntityUnitLogicBase& sourceEntity,
                                                      const EntityUnitLogicBase* targetEntity);
    /// The unit nearest to `sourceEntity`, never itself, among the opponents of the side `isEnemy`; or null.
    EntityUnitLogicBase* FindNearestEntity(const EntityUnitLogicBase& sourceEntity, bool isEnemy) const;
    /// The most hurt unit of the side `isEnemy`, one within the source's range if there is any; or null.
    EntityUnitLogicBase* FindLowestHealthEntity(const EntityUnitLogicBase& sourceEntity, bool isEnemy) const;
    /// Hurts the attacker's opponents around a unit, but not that unit.
    void ExplodeOnHit(bool fromEnemy, const EntityUnitLogicBase& centerEntity, float explodeSize, const BIorF& damage);
    void ExplodeOnHit(bool sourceIsEnemy, Vec2 centerPos, float explodeSize, const BIorF& damage);
    void HealAllTeam(bool isEnemy, const BIorF& healPower);
    static bool IsPosInCamera(Vec2 pos);

    // Shots and effects: LevelControlEffects.cpp

    void CreateBallisticEntity(int entityId, std::unique_ptr<EntityDataBallisticObject> entityData);
    void CreateBoomEntity(int entityId, std::unique_ptr<EntityDataBoomObject> entityData);
    void CreateDeathUnitEntity(Vec2 deathPosition);
    /// `rotation` in degrees.
    void CreateKnockBackEntity(Vec2 pos, float rotation);
    void CreateCriticalStrikeEntity(Vec2 criticalPosition);
    void CreateCoinDropEntity(Vec2 deathPosition, const BIorF& coinNum);
    /// By serial id.
    void HideEntity(int entityId);

private:
    /// A unit that has been asked for and shows in the next tick.
    struct Arrival {
        int serialId;
        bool isEnemy;
    };

    bool IsLevelType(LevelType type) const { return levelInitData.currentLevelType == type; }
    UnitField& Side(bool isEnemy) { return isEnemy ? levelBattlingData.dicEnemyUnits : levelBattlingData.dicOurUnits; }
    const UnitField& Side(bool isEnemy) const {
        return isEnemy ? levelBattlingData.dicEnemyUnits : levelBattlingData.dicOurUnits;
    }

    void LoadLevelByInitData();
    void SetLevelBattlingData();
    void LoadMainLineLevelData();
    void SetLevelBattleData();
    void EndRun();
    void ResetLevel();
    void OnBattleCoinChange(const BattleCoinChangeEventArgs& e);
    void OnBattleFormBlankPosition(const BattleFormBlankPositionEventArgs& e);

    void AutoSaveData(float realElapseSeconds);
    void HandleSpeedUpLogic(float elapseSeconds);
    void RespawnDungeonEnemies(float elapseSeconds);

    /// With the run's bonuses; null, with an error, for an unknown kind.
    std::shared_ptr<BattlingUnit> BuildOurUnit(int unitId) const;
    float ScaleForLevel(float value, bool isBoss) const;
    void CancelArrivals(bool isEnemy);
    void RemoveAllEnemies();
    /// Null for a kind that is not counted.
    Data::LevelOurUnitNumData* StatisticsOf(int unitId) const;

    std::vector<Data::GridCell> PrepareMap(int levelId, int episode, int spareRows);
    void LayOutMainLineMap(int levelId, int episode);
    void InitBattleMap();
    void InitBossEventMainLineBattleMap();
    void InitDungeonEventBattleMap();
    void SpawnDungeonEnemy();
    void SpawnBoss(Vec2 startPos);
    void ResetOurUnitPosition();
    void ResetDungeonLevelOutUnitPosition();
    Vec2 OurEntryPoint() const;

    void OnEnemyDied(int serialId);
    void OnOurUnitDied(int unitId);
    void UpdateMainLineLevelData();
    void CheckIfFreeUpgradeUnit();
    void CountDungeonKill(int serialId);
    void UpdateDungeonLevelData();
    void BossEventBattleResultJudgement();
    void SwitchBossEventMainLineLevel();
    void SwitchBossEventBossLevel();
    void WinEventLevel();
    void StartNextLevel(bool isWin);
    void ReportPassedLevel(int level, int episode, const std::string& levelType) const;

    void LevelLoseSettlement();
    /// What a run that ends before its last level pays; none when that is nothing.
    std::optional<UISettlementParam> EarlySettlement() const;
    /// Shows the settlement, or stops the battle when there is none.
    void SettleEarly(const std::optional<UISettlementParam>& settlement);
    UISettlementParam MainLineSettlement(bool isWin, int battleCoinCount) const;
    UISettlementParam EventSettlement(bool isWin, EventReward reward) const;
    void OpenSettlement(const UISettlementParam& run);

    void BuildCardTriggers();
    /// The `Value1` of a card's row.
    int CardParameter(EnumCard card) const;
    float BaseUnitAttack() const;
    void CreateDeathRayEntity(Vec2 basePos, const BIorF& damage);
    void CreateInfernoEntity(Vec2 basePos, const BIorF& damage);

    Battlefield battlefield;
    EntityLoader entityLoader;
    Data::DataLevel& dataLevel;
    Data::DataPlayer& dataPlayer;
    Data::DataUnit& dataUnit;
    Data::DataCard& dataCard;

    bool pause = false;
    /// Paused, or frozen by a popup, at the last update.
    bool stoodStill = false;
    BattleState battleState = BattleState::Stop;
    /// The run's bonuses and card skills have been built.
    bool isSetLevelData = false;
    std::vector<Arrival> arrivals;
    /// The boss of level n is the n-th.
    std::vector<int> bossIdList;
    /// The profile's `isBossLevel` is set a moment earlier, when the boss is called.
    bool bossHasArrived = false;

    /// The settlement last shown, claimed or not; its form and a close of the game share it.
    std::shared_ptr<RunSettlement> lastSettlement;

    bool isBeginDungeonLevel = false;
    float dungeonRespawnInterval = 0;
    float dungeonRespawnTimer = 0;

    /// Ends with the level, and takes a delayed win with it.
    LifetimeSource levelInPlay;
    EventSubscriber events;
};

} // namespace Orbek
