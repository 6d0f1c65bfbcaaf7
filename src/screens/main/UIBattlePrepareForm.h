#pragma once

#include "core/forms/TabPageForm.h"

namespace Orbek {

namespace Data {
class DataPlayer;
}

/// The battle tab: browses the episodes reached so far and starts a run at the first level of one.
class UIBattlePrepareForm : public TabPageForm {
public:
    static constexpr const char* BATTLE_FORM_NAME = "UIMainForm_BattleTitle";

    UIBattlePrepareForm() : TabPageForm(MainFormToggleType::Battle, BATTLE_FORM_NAME) {}

    void SetLanguage();

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void OnBattleBtnClick();
    void OnLastBtnClick() { Browse(-1); }
    void OnNextBtnClick() { Browse(1); }
    void OnSettingsBtnClick();

    void Browse(int step);
    void UpdateCurrentEpisodeMap();
    void RefreshIsland();
    int HighestLevel() const;

    Data::DataPlayer* dataPlayer = nullptr;
    int episodeDisplayNum = 1;
    Button* battleButton = nullptr;
    Button* lastButton = nullptr;
    Button* nextButton = nullptr;
};

} // namespace Orbek
