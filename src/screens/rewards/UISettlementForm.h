#pragma once

#include "core/forms/UGuiFormEx.h"
#include "core/forms/UIFormParams.h"

namespace Orbek {

namespace Data {
class DataPlayer;
}

/// Ends a run, given as a `UISettlementParam`. An event's gems are paid when it opens; the coins or red bottles, which
/// an advert or a ticket doubles, when the player leaves.
class UISettlementForm : public UGuiFormEx {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    bool IsMainLine() const { return settlementParam.SettlementLevelType == LevelType::MainLine; }
    bool IsBoss() const { return settlementParam.SettlementLevelType == LevelType::Boss; }

    void ShowProgress();
    /// Enters the run in the profile's record, and returns the record of its episode or tier.
    int RecordHighestLevel();
    void ShowCoins();
    void SettleEventGems();

    void OnCloseBtnClick() { PayAndLeave(); }
    void OnAdBtnClick();
    void PayAndLeave();

    Data::DataPlayer* dataPlayer = nullptr;
    UISettlementParam settlementParam;
    /// Coins on the main line, red bottles in an event.
    int payout = 0;
};

} // namespace Orbek
