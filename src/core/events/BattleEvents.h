#pragma once

#include "core/events/GameEnums.h"
#include "core/util/BIorF.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvent.h"

#include <any>

namespace Orbek {

// Requests to the battle procedure.

/// Starts a run. For a dungeon or a boss event `Episode` is the tier.
struct LoadLevelEventArgs : GameEvent<LoadLevelEventArgs> {
    Orbek::LevelType LevelType;
    int Episode;
    int LevelNum;
    int BossMainLineLevel;
};

/// The countdown of a boss event has run out and the boss arrives.
struct LoadBossLevelEventArgs : GameEvent<LoadBossLevelEventArgs> {
    int BossMainLineLevel;
    Orbek::LevelType LevelType;
    int Tier;
    int LevelNum;
};

struct SendTroopEventArgs : GameEvent<SendTroopEventArgs> {
    int UnitId;
    bool IsEnemy;
};

struct BattleUnitUpgradeEventArgs : GameEvent<BattleUnitUpgradeEventArgs> {
    int UnitId;
    Orbek::AttrUpgradeType AttrUpgradeType;
    float UnitAttrValue;
};

struct ChangeBattleStateEventArgs : GameEvent<ChangeBattleStateEventArgs> {
    BattleState TargetState;
};

struct LevelSpeedUpEventArgs : GameEvent<LevelSpeedUpEventArgs> {
    float SpeedUpMulti;
};

/// The player gives the run up from the pause popup.
struct PauseSettleLevelEventArgs : GameEvent<PauseSettleLevelEventArgs> {};

struct OpenMainFormSuccessEventArgs : GameEvent<OpenMainFormSuccessEventArgs> {};

struct ChangeSceneEventArgs : GameEvent<ChangeSceneEventArgs> {
    int SceneId;
    std::any UserData{};
};

// What happens on the battlefield.

struct BattleStateChangedEventArgs : GameEvent<BattleStateChangedEventArgs> {
    BattleState StateBeforeChange;
    BattleState StateAfterChange;
};

/// +1 when a unit of ours enters, -1 when it leaves.
struct ChangeOurUnitNumEventArgs : GameEvent<ChangeOurUnitNumEventArgs> {
    int OurUnitNumChangedNum;
};

/// A negative amount is food spent.
struct FoodDropEventArgs : GameEvent<FoodDropEventArgs> {
    BIorF FoodNum;
    Vec2 Position;
};

struct CoinDropEventArgs : GameEvent<CoinDropEventArgs> {
    BIorF CoinNum;
    Vec2 Position;
};

struct RedBottleDropEventArgs : GameEvent<RedBottleDropEventArgs> {
    int RedBottleNum;
};

struct DungeonLevelEnemyDieEventArgs : GameEvent<DungeonLevelEnemyDieEventArgs> {};

struct RefreshBattleInfoEventArgs : GameEvent<RefreshBattleInfoEventArgs> {
    int CurrentDefeatedEnemyCount;
};

struct BossLevelStateEventArgs : GameEvent<BossLevelStateEventArgs> {
    bool IsBegin;
};

/// How many levels are left to play at the Accelerator card's speed.
struct BattleSpeedUpBonusNumChangeEvent : GameEvent<BattleSpeedUpBonusNumChangeEvent> {
    float BonusNum;
};

struct RefreshSpeedUpButtonState : GameEvent<RefreshSpeedUpButtonState> {};

/// A main-line level was won.
struct RefreshUnitPowerLevelCellEventArgs : GameEvent<RefreshUnitPowerLevelCellEventArgs> {};

struct BattleFormUnitFreeUpgradeEventArgs : GameEvent<BattleFormUnitFreeUpgradeEventArgs> {
    bool CanFreeUpgrade;
};

struct MainLineBattleLevelTitleChangeEventArgs : GameEvent<MainLineBattleLevelTitleChangeEventArgs> {
    int CurrentLevel;
};

struct DungeonBattleLevelTitleChangeEventArgs : GameEvent<DungeonBattleLevelTitleChangeEventArgs> {
    Orbek::LevelType LevelType;
    int CurrentLevel;
    int CurrentTier;
};

// The tallies of the head-up display.

struct BattleCoinChangeEventArgs : GameEvent<BattleCoinChangeEventArgs> {
    BIorF CurrentCoinNumSum;
};

struct BattleFoodChangeEventArgs : GameEvent<BattleFoodChangeEventArgs> {
    BIorF CurrentFoodNumSum;
};

struct BattleRedBottleChangeEventArgs : GameEvent<BattleRedBottleChangeEventArgs> {
    int CurrentRedBottleNumSum;
};

struct BattleFormOurUnitMaxNumChangeEventArgs : GameEvent<BattleFormOurUnitMaxNumChangeEventArgs> {
    int OurUnitMaxNum;
};

struct BattleFormOurUnitNumEventArgs : GameEvent<BattleFormOurUnitNumEventArgs> {
    int OurUnitNum;
};

struct BattlingFormUnlockNewUnitEventArgs : GameEvent<BattlingFormUnlockNewUnitEventArgs> {
    int UnlockNum;
};

/// The battlefield must fit between these two panels.
struct BattleFormBlankPositionEventArgs : GameEvent<BattleFormBlankPositionEventArgs> {
    Handle<Node> TopInfo;
    Handle<Node> BottomInfo;
};

struct PlayBattleGemAnim : GameEvent<PlayBattleGemAnim> {
    bool IsPlayAnim;
    int GemGot;
};

/// The player picked the next kind of unit.
struct ChooseUnitCellEventArgs : GameEvent<ChooseUnitCellEventArgs> {
    int UnitId;
};

} // namespace Orbek
