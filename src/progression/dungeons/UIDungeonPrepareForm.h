#pragma once

#include "core/forms/UGuiFormEx.h"
#include "data/profile/Progress.h"
#include "progression/dungeons/TierPicker.h"

namespace Orbek {

namespace Data {
class DataPlayer;
}

/// The popup that starts a run of an event, at any tier reached, for the free entry or a key. A player with neither is
/// offered the day's advert for keys. Opened without a `UIDungeonParam`, it shows the event it showed last.
class UIDungeonPrepareForm : public UGuiFormEx {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    Data::Progress Progress() const;
    void ShowEvent();
    void ShowEnterButton();
    void ShowTier(int tier);

    void OnRewardClick();
    void OnEnterClick();
    void OnAdvertClick();
    void GrantKeys();
    void PayForEntry();
    void EnterBattle();

    Button* closeBtn = nullptr;
    Button* rewardBtn = nullptr;
    Button* normalEnterBtn = nullptr;
    Button* adEnterBtn = nullptr;
    Node* normalFreeEnterText = nullptr;
    Node* normalEnterKey = nullptr;
    Label* tierText = nullptr;
    Label* highestLevelText = nullptr;
    Label* titleText = nullptr;
    Image* dungeonIcon = nullptr;
    /// A dot for each level.
    std::vector<Image*> levelProcessImages;
    TierPicker tierPicker;

    Data::DataPlayer* dataPlayer = nullptr;
    LevelType currentDungeonType = LevelType::Dungeon;
    bool isFreeEnter = false;
};

} // namespace Orbek
