#pragma once

#include "core/events/GameEnums.h"
#include "core/forms/UGuiFormEx.h"
#include "progression/dungeons/TierPicker.h"

namespace Orbek {

/// The popup that lists what each level of an event pays. The amounts are those of the first tier, whichever is shown.
/// It takes the place of the prepare popup, and brings that back when it is closed.
class UIDungeonRewardForm : public UGuiFormEx {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void ShowRewards();
    void OnCloseClick();

    Button* closeBtn = nullptr;
    Label* tierText = nullptr;
    Label* titleText = nullptr;
    /// Has a row for each level.
    Node* levelAwardInfoContent = nullptr;
    TierPicker tierPicker;

    LevelType dungeonType = LevelType::Dungeon;
    int currentTier = 1;
};

} // namespace Orbek
