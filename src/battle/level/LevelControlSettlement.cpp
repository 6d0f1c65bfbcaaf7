/*
 * Ends a run before it is won and turns what it earned into a settlement. Leaving and losing both
 * end the run first, ask EarlySettlement for the pay and hand it to SettleEarly, which opens the
 * form or, when there is nothing to pay, only stops the battle. The opened settlement is kept in
 * lastSettlement and shared with the form, so ClaimBeforeLeaving can still claim it when the scene
 * is left.
 */
#include "battle/level/LevelControl.h"

#include "battle/level/LevelRewards.h"
#include "battle/level/RunSettlement.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "data/profile/DataPlayer.h"
#include "engine/platform/Log.h"

namespace Orbek {

void LevelControl::PauseSettleLevel() {
    // A run that has already ended is not settled a second time.
    if (!IsRunning())
        return;
    EndRun();
    const std::optional<UISettlementParam> settlement = EarlySettlement();
    // An event that is left stays in its state behind the settlement, as one that is won does.
    if (settlement && IsLevelType(LevelType::MainLine))
        ChangeBattleState(BattleState::Settlement);
    SettleEarly(settlement);
}

void LevelControl::LevelLoseSettlement() {
    EndRun();
    ChangeBattleState(BattleState::Settlement);
    const std::optional<UISettlementParam> settlement = EarlySettlement();
    if (settlement && IsLevelType(LevelType::MainLine))
        Log::Info("battleCoinGot: {0}", settlement->RewardNum);
    SettleEarly(settlement);
}

/// The coins gathered on the main line; in an event, what its last won level is worth.
std::optional<UISettlementParam> LevelControl::EarlySettlement() const {
    if (IsLevelType(LevelType::MainLine)) {
        if (levelBattlingData.battleCoinGot <= 0)
            return std::nullopt;
        return MainLineSettlement(false, levelBattlingData.battleCoinGot);
    }
    const LevelType event = levelInitData.currentLevelType;
    // The current level is not won yet, so the one before it pays: leaving during level 4 gives
    // the reward of level 3. On level 1 the lookup is for level 0, which pays nothing, and no
    // settlement is made.
    const EventReward reward = LevelRewards::GetEventReward(event, levelInitData.Level() - 1, levelInitData.Episode());
    if (reward == EventReward{})
        return std::nullopt;
    return EventSettlement(false, reward);
}

void LevelControl::SettleEarly(const std::optional<UISettlementParam>& settlement) {
    if (settlement) {
        OpenSettlement(*settlement);
        return;
    }
    // With no settlement there is no claim to record the event as the last battle type, so it is
    // done here.
    if (!IsLevelType(LevelType::MainLine))
        dataPlayer.LastBattleType = levelInitData.currentLevelType;
    ChangeBattleState(BattleState::Stop);
}

UISettlementParam LevelControl::MainLineSettlement(bool isWin, int battleCoinCount) const {
    return UISettlementParam::Create(isWin, LevelType::MainLine, levelInitData.Episode(), levelInitData.Level(),
                                     battleCoinCount, 0, 0);
}

UISettlementParam LevelControl::EventSettlement(bool isWin, EventReward reward) const {
    return UISettlementParam::Create(isWin, levelInitData.currentLevelType, levelInitData.Episode(),
                                     levelInitData.Level(), 0, reward.gems, reward.redBottles);
}

void LevelControl::OpenSettlement(const UISettlementParam& run) {
    lastSettlement = std::make_shared<RunSettlement>(run);
    UIExtension::OpenUIForm(EnumUIForm::UISettlementForm, lastSettlement);
}

// A run that is still on is ended and settled without opening a form. Otherwise the settlement
// that was last opened is claimed; if its form has claimed it already, Claim returns without
// paying.
void LevelControl::ClaimBeforeLeaving() {
    if (IsRunning()) {
        EndRun();
        if (const std::optional<UISettlementParam> settlement = EarlySettlement())
            lastSettlement = std::make_shared<RunSettlement>(*settlement);
    }
    if (lastSettlement)
        lastSettlement->Claim(dataPlayer, lastSettlement->Payout());
}

} // namespace Orbek
