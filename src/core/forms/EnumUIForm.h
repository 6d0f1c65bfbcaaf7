/*
 * One macro list produces both the enum and the array of its values, so a form added to the list
 * appears in both, in the same order.
 */
#pragma once

// clang-format off
#define ORBEK_UI_FORMS(X) \
    X(UIMainForm, 102) \
    X(UIBattlePrepareForm, 104) \
    X(UIBattlingForm, 105) \
    X(UISettingForm, 106) \
    X(UIBattlePauseForm, 107) \
    X(UISettlementForm, 108) \
    X(UIBattleUpgradeForm, 109) \
    X(UICardSkillForm, 111) \
    X(UICardSkillDetailPopupForm, 112) \
    X(UIBlindboxStierCardSkillForm, 113) \
    X(UIDungeonsForm, 114) \
    X(UIShopForm, 115) \
    X(UIItemsFlyForm, 116) \
    X(UIGuideForm, 117) \
    X(UIDungonPrepareForm, 120) \
    X(UIDungonRewardForm, 121) \
    X(UIChooseUnitForm, 122) \
    X(UILuckyUnitForm, 123) \
    X(UIBattleUpgradeDetailPopupForm, 124) \
    X(UILuckBagAwardForm, 125) \
    X(UIUnlockUIBattleUpgradeRewardForm, 126) \
    X(UIUnlockCardSkillRewardForm, 127) \
    X(UIMaskForm, 128)
// clang-format on

namespace Orbek {

/// The rows of the UIForm table.
enum class EnumUIForm {
    None = 0,
// Turns X(UIMainForm, 102) into UIMainForm = 102. The numbers have gaps and do not start at zero,
// so they are not positions in AllUIForms: UIBattlePrepareForm is 104 but stands at index 1.
#define ORBEK_ENUMERATOR(name, number) name = number,
    ORBEK_UI_FORMS(ORBEK_ENUMERATOR)
#undef ORBEK_ENUMERATOR
};

/// Every form, None aside.
inline constexpr EnumUIForm AllUIForms[] = {
#define ORBEK_VALUE(name, number) EnumUIForm::name,
    ORBEK_UI_FORMS(ORBEK_VALUE)
#undef ORBEK_VALUE
};

} // namespace Orbek
