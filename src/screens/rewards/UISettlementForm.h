#pragma once

#include "core/forms/UGuiFormEx.h"
#include "core/forms/UIFormParams.h"

#include <memory>

namespace Orbek {

class RunSettlement;

namespace Data {
class DataPlayer;
}

/// Ends a run, given as the battle's `std::shared_ptr<RunSettlement>` or as a `UISettlementParam`. The run is counted
/// and an event's gems are paid when it opens; the coins or red bottles, which an advert or a ticket doubles, when the
/// player leaves.
class UISettlementForm : public UGuiFormEx {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    bool IsMainLine() const { return settlementParam.SettlementLevelType == LevelType::MainLine; }
    bool IsBoss() const { return settlementParam.SettlementLevelType == LevelType::Boss; }

    void ShowProgress();
    void ShowCoins();
    void ShowEventRewards();

    void OnCloseBtnClick() { PayAndLeave(); }
    void OnAdBtnClick();
    void PayAndLeave();

    Data::DataPlayer* dataPlayer = nullptr;
    std::shared_ptr<RunSettlement> settlement;
    UISettlementParam settlementParam;
    /// Coins on the main line, red bottles in an event.
    int payout = 0;
};

} // namespace Orbek
