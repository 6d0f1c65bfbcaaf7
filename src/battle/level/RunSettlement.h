#pragma once

#include "core/forms/UIFormParams.h"

#include <optional>

namespace Orbek {

namespace Data {
class DataPlayer;
}

/// What a run that has ended pays into the profile, from the moment its settlement is asked for to the claim. The
/// settlement form shows it and its home button claims it; a game that is closed before the claim claims it the same
/// way, without an advert's doubling. Whichever comes first pays, and nothing pays twice.
class RunSettlement {
public:
    explicit RunSettlement(const UISettlementParam& run) : run(run) {}

    const UISettlementParam& Run() const { return run; }
    bool IsMainLine() const { return run.SettlementLevelType == LevelType::MainLine; }
    /// The coins of a main-line run or the red bottles of an event, as won.
    int Payout() const { return IsMainLine() ? run.RewardNum : run.RewardPotionNum; }
    bool IsClaimed() const { return isClaimed; }

    /// Enters the run in the profile: one more battle, the level it reached, the tutorial's summoning done and an
    /// event's gems paid. Only the first call changes the profile; each gives the highest level of the run's episode
    /// or tier to show.
    int Count(Data::DataPlayer& player);
    /// Pays `payout` coins on the main line or red bottles in an event, after counting the run if that is still to do.
    void Claim(Data::DataPlayer& player, int payout);

private:
    int RecordHighestLevel(Data::DataPlayer& player) const;

    UISettlementParam run;
    std::optional<int> shownRecord;
    bool isClaimed = false;
};

} // namespace Orbek
