#pragma once

namespace Orbek {

/// The rows of the UIForm table.
enum class EnumUIForm {
    None = 0,
    UIMainForm = 102,
    UIBattlePrepareForm = 104,
    UIBattlingForm = 105,
    UISettingForm = 106,
    UIBattlePauseForm = 107,
    UISettlementForm = 108,
    UIBattleUpgradeForm = 109,
    UICardSkillForm = 111,
    UICardSkillDetailPopupForm = 112,
    UIBlindboxStierCardSkillForm = 113,
    UIDungeonsForm = 114,
    UIShopForm = 115,
    UIItemsFlyForm = 116,
    UIGuideForm = 117,
    UIDungonPrepareForm = 120,
    UIDungonRewardForm = 121,
    UIChooseUnitForm = 122,
    UILuckyUnitForm = 123,
    UIBattleUpgradeDetailPopupForm = 124,
    UILuckBagAwardForm = 125,
    UIUnlockUIBattleUpgradeRewardForm = 126,
    UIUnlockCardSkillRewardForm = 127,
    UIMaskForm = 128,
};

} // namespace Orbek
