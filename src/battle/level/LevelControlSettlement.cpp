#include "battle/level/LevelControl.h"

#include "battle/level/LevelRewards.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "data/profile/DataPlayer.h"
#include "engine/platform/Log.h"

namespace Orbek {

void LevelControl::PauseSettleLevel() {
    if (!IsRunning())
        return;
    EndRun();
    if (!IsLevelType(LevelType::MainLine)) {
        DungeonLevelLoseSettlement();
    } else if (levelBattlingData.battleCoinGot > 0) {
        ChangeBattleState(BattleState::Settlement);
        OpenSettlementForm(false, levelBattlingData.battleCoinGot);
    } else {
        ChangeBattleState(BattleState::Stop);
    }
}

void LevelControl::LevelLoseSettlement() {
    EndRun();
    ChangeBattleState(BattleState::Settlement);
    if (IsLevelType(LevelType::MainLine))
        MainLineLevelLoseSettlement();
    else
        DungeonLevelLoseSettlement();
}

void LevelControl::MainLineLevelLoseSettlement() {
    if (levelBattlingData.battleCoinGot > 0) {
        Log::Info("battleCoinGot: {0}", levelBattlingData.battleCoinGot);
        OpenSettlementForm(false, levelBattlingData.battleCoinGot);
    } else {
        ChangeBattleState(BattleState::Stop);
    }
}

/// A dungeon or boss event that ends early pays what its last won level is worth.
void LevelControl::DungeonLevelLoseSettlement() {
    const LevelType event = levelInitData.currentLevelType;
    const EventReward reward = LevelRewards::GetEventReward(event, levelInitData.Level() - 1, levelInitData.Episode());
    if (reward != EventReward{}) {
        OpenDungeonLevelSettlementForm(false, reward);
        return;
    }
    dataPlayer.LastBattleType = event;
    ChangeBattleState(BattleState::Stop);
}

void LevelControl::OpenSettlementForm(bool isWin, int battleCoinCount) {
    UIExtension::OpenUIForm(EnumUIForm::UISettlementForm,
                            UISettlementParam::Create(isWin, LevelType::MainLine, levelInitData.Episode(),
                                                      levelInitData.Level(), battleCoinCount, 0, 0));
}

void LevelControl::OpenDungeonLevelSettlementForm(bool isWin, EventReward reward) {
    UIExtension::OpenUIForm(EnumUIForm::UISettlementForm,
                            UISettlementParam::Create(isWin, levelInitData.currentLevelType, levelInitData.Episode(),
                                                      levelInitData.Level(), 0, reward.gems, reward.redBottles));
}

} // namespace Orbek
