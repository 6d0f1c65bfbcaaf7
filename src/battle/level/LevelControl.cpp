/*
 * Steers a run from level to level. LoadLevel stores the request, prepares the run's data if none
 * is running, clears the last level, builds the next and switches to Battling. Switching to Stop
 * clears the field and saves the profile. Data that lasts a whole run is set in
 * SetLevelBattleData, data for one level in SetLevelBattlingData, and the two must stay apart for
 * a run to span several levels.
 */
#include "battle/level/LevelControl.h"

#include "core/events/BattleEvents.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataCard.h"
#include "data/managers/DataLevel.h"
#include "data/managers/DataUnit.h"
#include "data/profile/DataPlayer.h"
#include "data/tables/ConfigKeys.h"
#include "framework/config/ConfigManager.h"
#include "services/analytics/Tracking.h"

namespace Orbek {
namespace {

std::vector<int> GetBossIdList(const Data::DataUnit& dataUnit) {
    std::vector<int> ids;
    for (const Data::EnemyData* enemy : dataUnit.GetAllEnemyData())
        if (enemy->IsBoss == 1)
            ids.push_back(enemy->Id);
    return ids;
}

} // namespace

// Members are initialised in the order of their declaration, so dataUnit must be declared before
// bossIdList, and dungeonRespawnInterval before dungeonRespawnTimer. The configured interval is
// divided by 1000: 1500 becomes 1.5.
LevelControl::LevelControl(LevelManager& levelManager, CameraControl& cameraControl)
    : battlefield(levelManager, cameraControl), entityLoader("Orbek.LevelControl"),
      dataLevel(GameEntry::Data().GetData<Data::DataLevel>()),
      dataPlayer(GameEntry::Data().GetData<Data::DataPlayer>()), dataUnit(GameEntry::Data().GetData<Data::DataUnit>()),
      dataCard(GameEntry::Data().GetData<Data::DataCard>()), bossIdList(GetBossIdList(dataUnit)),
      dungeonRespawnInterval(GameEntry::Config().GetFloat(ConfigKey::DungeonRespawnInterval) / 1000),
      dungeonRespawnTimer(dungeonRespawnInterval) {}

void LevelControl::OnEnter() {
    Tracking::Instance().GameEvent("EnterGame");
    UIExtension::OpenUIForm(EnumUIForm::UIMaskForm);
    UIExtension::OpenUIForm(EnumUIForm::UIMainForm, UIMainParam::Create(*this));
    UIExtension::OpenUIForm(EnumUIForm::UIGuideForm);
    events.Subscribe(this, &LevelControl::OnBattleCoinChange);
    events.Subscribe(this, &LevelControl::OnBattleFormBlankPosition);
    dataPlayer.InitLevelOurUnitNumDataDic();
}

void LevelControl::Quick() {
    // Does not pass through ChangeBattleState, which for Stop would also fire the event, stop the
    // music and save.
    ResetLevel();
}

void LevelControl::LoadLevel(const LoadLevelEventArgs& request) {
    levelInitData.currentLevelType = request.LevelType;
    if (IsLevelType(LevelType::MainLine)) {
        levelInitData.currentMainLineEpisode = request.Episode;
        levelInitData.currentMainLineEpisodeLevel = request.LevelNum;
    } else {
        levelInitData.currentSpecialLevel = request.LevelNum;
        // For special levels the request's Episode carries the tier.
        levelInitData.currentSpecialLevelTier = request.Episode;
        levelInitData.currentSpecialLevelMainLineLevel = request.BossMainLineLevel;
    }
    // Not at every level: an army that falls in the tick of its victory would be settled before the next report.
    levelBattlingData.battleCoinGot = 0;
    // A further level of a run skips this, as it would wipe the run's effects and clear our units
    // off the field.
    if (!IsRunning())
        SetLevelBattleData();
    LoadLevelByInitData();
    ChangeBattleState(BattleState::Battling);
}

void LevelControl::ChangeBattleState(BattleState targetState) {
    // The new state is stored before the event fires, so a handler that reads battleState sees the
    // new value.
    const BattleState before = std::exchange(battleState, targetState);
    GameEntry::Event().Fire<BattleStateChangedEventArgs>(this, before, targetState);

    if (targetState == BattleState::Battling) {
        const Data::UserData& profile = dataPlayer.userData;
        // Read again at each switch to Battling, so a speed-up gained since the last level counts
        // from the next one.
        levelBattlingData.inSpeedUp = profile.lastSpeedUpTime > 0 || profile.hasBuyedSpeedUpForever;
    } else if (targetState == BattleState::Stop) {
        SoundExtension::StopMusic();
        ResetLevel();
        // The run is over, and what it paid is the player's even if the game ends in the next moment.
        dataPlayer.SaveData();
    }
}

void LevelControl::LoadLevelByInitData() {
    // Comes before any map is built, since it removes all enemies and would take the new ones too.
    SetLevelBattlingData();
    if (IsLevelType(LevelType::MainLine)) {
        LoadMainLineLevelData();
    } else if (IsLevelType(LevelType::Dungeon)) {
        InitDungeonEventBattleMap();
    } else if (IsLevelType(LevelType::Boss) && !dataPlayer.userData.isBossLevel) {
        ResetOurUnitPosition();
        InitBossEventMainLineBattleMap();
    }
}

/// Clears the last level away. Our units stay.
void LevelControl::SetLevelBattlingData() {
    levelInPlay.End();
    RemoveAllEnemies();
    levelBattlingData.currentDefeatEnemyCount = 0;
    levelBattlingData.isWin = false;
    bossHasArrived = false;
}

void LevelControl::LoadMainLineLevelData() {
    GameEntry::Event().Fire<MainLineBattleLevelTitleChangeEventArgs>(this, levelInitData.currentMainLineEpisodeLevel);
    InitBattleMap();
}

void LevelControl::SetLevelBattleData() {
    // The last run may still be standing on the field behind its settlement.
    ResetLevel();
    // Set after ResetLevel, because EndRun inside it puts the flag back to false.
    isSetLevelData = true;

    LevelBattlingData& run = levelBattlingData;
    // Wipes every field of the last run before the effects are read in. Outside the main line the
    // speed bonus fields keep these defaults.
    run = {};
    run.workshopEffect = dataPlayer.GetEffectsFromWorkshop();
    run.cardEffect = dataPlayer.GetEffectsFromCard();
    run.unitUpgradeEffect = dataPlayer.GetEffectsFromResearch();
    if (IsLevelType(LevelType::MainLine)) {
        // Without an Accelerator card the bonus is that of an empty effect.
        run.gameSpeedBonusNum = run.cardEffect.ValueOr(EnumEffectType::Accelerator, {}).value;
        run.isInAcceleratorSpeedUp = true;
        GameEntry::Event().Fire<BattleSpeedUpBonusNumChangeEvent>(this, run.gameSpeedBonusNum);
    }
    BuildCardTriggers();
}

/// What is on the field stays there, frozen, until the battle is stopped.
void LevelControl::EndRun() {
    isSetLevelData = false;
    isBeginDungeonLevel = false;
    levelInPlay.End();
    CancelArrivals(false);
    CancelArrivals(true);
    // Forgets our units without hiding their entities; ResetLevel does that. The enemies stay
    // listed until then as well.
    levelBattlingData.dicOurUnits.Clear();
    Pause();
}

void LevelControl::ResetLevel() {
    EndRun();
    levelBattlingData.dicEnemyUnits.Clear();
    // Undoes the pause from EndRun, which would otherwise carry over into the next run.
    Resume(1);
    entityLoader.HideAllEntity();
}

void LevelControl::OnBattleCoinChange(const BattleCoinChangeEventArgs& e) {
    // The event carries the sum so far, so it replaces the old figure instead of being added to
    // it.
    levelBattlingData.battleCoinGot = static_cast<int>(e.CurrentCoinNumSum);
}

void LevelControl::OnBattleFormBlankPosition(const BattleFormBlankPositionEventArgs& e) {
    // Stores the panels without fitting anything; the next LayOut or FollowScreen takes the new
    // band into account.
    battlefield.SetPanels(e.TopInfo, e.BottomInfo);
}

} // namespace Orbek
