/*
 * Keeps the text ids, their numbers and their dictionary keys in one macro list, so that an entry
 * added there reaches the enum, the key array and the functions in TextId.cpp at once. A user of
 * the list passes a macro with two parameters, which is called with the name and the number of
 * each entry. The calls have no separators between them, so the macro brings its own comma or
 * semicolon. The list is one logical line: each entry but the last ends in a backslash, and notes
 * inside must be block comments, because a line comment would swallow the entries after it.
 */
#pragma once

#include <span>
#include <string_view>

// Every text that the code sets. Its name is its key in content/texts; a text that only a template or a table refers
// to needs no entry here.
// clang-format off
#define ORBEK_TEXT_IDS(X) \
    /* Loading screen */ \
    X(UIUpdateResourceForm_save_failure_text, 40) \
    /* Terms */ \
    X(UIAgreementForm_titleBg_title, 30) \
    X(UIAgreementForm_popup_bg_des, 31) \
    X(UIAgreementForm_TermsService_Text, 32) \
    X(UIAgreementForm_PrivacyPolicy_Text, 33) \
    X(UIAgreementForm_Accept_Text, 34) \
    /* Main form */ \
    X(UIMainForm_DungeonTitle, 1004) \
    X(UIMainForm_ResearchTitle, 1005) \
    X(UIMainForm_WorkShopTitle, 1006) \
    X(UIMainForm_BattleTitle, 1007) \
    X(UIMainForm_CardSkillTitle, 1008) \
    X(UIMainForm_ShopTitle, 1009) \
    X(UIMainForm_BossTitle, 1010) \
    X(UIMainForm_LevelTitle, 1011) \
    X(UIMainForm_double_titles_event_tier_text, 1012) \
    X(UIMainForm_CardSkillFunctionLockTips, 1013) \
    X(UIMainForm_DungeonFunctionLockTips, 1014) \
    /* Battle tab */ \
    X(UIBattlePrepareForm_episode_info_EpisodeDisplayText, 1015) \
    X(UIBattlePrepareForm_episode_info_HightestLevelText, 1016) \
    X(UIBattlePrepareForm_episode_info_EpisodeChooseText, 1017) \
    X(UIBattlePrepareForm_crown_multiplier_info_CrownMultuplierDisplayText, 1018) \
    X(UIBattlePrepareForm_battle_btn_Text, 1019) \
    /* Head-up display */ \
    X(UIBattlingForm_ArmyInfo_ArmyDisplayText, 1020) \
    X(UIBattlingForm_Title1_UnitText, 1021) \
    X(UIBattlingForm_Title1_PowerText, 1022) \
    X(UIBattlingForm_Title1_HealthText, 1023) \
    X(UIBattlingForm_Title1_AtkSpeedText, 1024) \
    X(UIBattlingForm_UnlockNewUnitButton_Text, 1025) \
    X(UIBattlingForm_battle_target_info_target_info_text, 1026) \
    X(UIBattlingForm_battle_boss_incomming_in_text, 1027) \
    X(UIBattlingForm_ad_not_ready_info_ad_not_ready_text, 1028) \
    X(UIBattlingForm_daily_task_info_TaskInfo, 1029) \
    /* Pause */ \
    X(UIBattlePauseForm_title_text, 1030) \
    X(UIBattlePauseForm_Background_end_text, 1031) \
    X(UIBattlePauseForm_go_in_btn_text, 1032) \
    X(UIBattlePauseForm_resume_text, 1033) \
    /* Treasure chest */ \
    X(UILuckBagAwardForm_popup_bg_offer_text, 1034) \
    X(UILuckBagAwardForm_popup_bg_free_gem_text, 1035) \
    X(UILuckBagAwardForm_popup_bg_free_food_text, 1036) \
    X(UILuckBagAwardForm_go_in_btn_text, 1037) \
    /* Lucky wheel and unit pick */ \
    X(UILuckyUnitForm_topTitle_endText, 1038) \
    X(UILuckyUnitForm_goInBtn_text, 1039) \
    X(UIChooseUnitForm_topTitle_title_text, 1040) \
    /* Settlement */ \
    X(UISettlementForm_title_title_text, 1041) \
    X(UISettlementForm_battle_popup_bg_tier_text, 1042) \
    X(UISettlementForm_battle_popup_bg_level_text, 1043) \
    X(UISettlementForm_battle_popup_bg_hightest_level_text, 1044) \
    X(UISettlementForm_home_btn_Text, 1045) \
    X(UISettlementForm_claim_btn_Text, 1046) \
    X(UISettlementForm_discord_btn_Text, 1047) \
    /* Settings */ \
    X(UISettingForm_popup_bg_title_text, 1048) \
    X(UISettingForm_ambinence_switch_text, 1049) \
    X(UISettingForm_sound_effect_switich_text, 1050) \
    X(UISettingForm_language_text, 1051) \
    X(UISettingForm_language_label_text, 1052) \
    X(UISettingForm_rate_us_btn_text, 1053) \
    X(UISettingForm_privacy_btn_text, 1054) \
    /* Workshop */ \
    X(UIBattleUpgradeForm_unlock_text_unlock_group_text, 48) \
    X(UIBattleUpgradeForm_go_in_toggle_Attack_Text, 49) \
    X(UIBattleUpgradeForm_go_in_toggle_Defense_Text, 50) \
    X(UIBattleUpgradeForm_go_in_toggle_Income_Text, 51) \
    X(UIBattleUpgradeAttrCell_attribute_upgrade_price_max_text, 6) \
    X(UIBattleUpgradeDetailPopupForm_currentLevelText, 44) \
    X(UIBattleUpgradeDetailPopupForm_maxLevelText, 45) \
    X(UIUnlockUIBattleUpgradeRewardForm_title_bg_title_text, 1055) \
    X(UIUnlockUIBattleUpgradeRewardForm_battle_popup_bg_describe, 1056) \
    X(UIUnlockUIBattleUpgradeRewardForm_claim_btn_Text, 1057) \
    /* Cards */ \
    X(UICardSkillForm_activeBg_titleText, 72) \
    X(UICardSkillForm_inventoryBg_titleText, 73) \
    X(UICardSkillForm_buyNewCardBgtext, 84) \
    X(UICardSkillCell_levelText, 1110) \
    X(UICardSkillCell_maxText, 1111) \
    X(UIBlindboxCardSkillForm_claim_text, 64) \
    X(UICardSkillDetailPopupForm_upgradeBtnText, 68) \
    X(UICardSkillDetailPopupForm_equipBtnText, 69) \
    X(UICardSkillDetailPopupForm_removeBtn_Text, 70) \
    X(UICardSkillDetailPopupForm_fullTipsText, 71) \
    X(UIUnlockCardSkillRewardForm_title_text, 126) \
    X(UIUnlockCardSkillRewardForm_describe, 127) \
    X(UIUnlockCardSkillRewardForm_claim_text, 128) \
    /* Dungeons */ \
    X(UIDungeonsForm_event_toggle_Label, 443) \
    X(UIDungeonsForm_research_toggle_Label, 514) \
    X(UIDungeonsForm_dungeon_keys_info, 79) \
    X(UIDungeonsForm_dungeon_event_name, 80) \
    X(UIDungeonsForm_dungeon_tier_text, 81) \
    X(UIDungeonsForm_dungeon_enter_text, 82) \
    X(UIDungeonsForm_dungeon_free_text, 83) \
    X(UIDungeonsForm_boss_event_name, 85) \
    X(UIDungeonsForm_boss_tier_text, 86) \
    X(UIDungeonsForm_boss_enter_text, 87) \
    X(UIDungeonsForm_boss_free_text, 88) \
    X(UIDungeonsForm_coming_soon_text, 90) \
    X(UIDungeonsForm_unlock_text, 1058) \
    X(UIDungonPrepareForm_title_text_title, 1059) \
    X(UIDungonRewardForm_popup_bg_title, 1060) \
    X(UIDungonPrepareForm_tier_text, 96) \
    X(UIDungonPrepareForm_highest_level_text, 97) \
    X(UIDungonPrepareForm_battle_btn_text, 98) \
    X(UIDungonPrepareForm_free_text, 99) \
    X(UIDungonPrepareForm_ad_not_ready_text, 100) \
    X(UIDungonRewardForm_boss_title, 101) \
    X(UIDungonRewardForm_dungeon_title, 355) \
    X(UIDungonRewardForm_tier, 102) \
    X(UIDungonRewardForm_tier_info_tier_text, 103) \
    X(UIDungonRewardForm_hightest_level_text, 104) \
    X(UIDungonRewardForm_level_num, 4) \
    /* Research */ \
    X(UIDungeonsForm_research_upgrade_text, 93) \
    X(UIDungeonsForm_research_unlock_text, 1061) \
    X(UIDungeonsForm_research_level_text, 1161) \
    X(UIDungeonsForm_research_requirement_text, 351) \
    /* Shop */ \
    X(UIShopForm_gemTltleText, 122) \
    X(UIShopForm_adTicketTltleText, 123) \
    X(UIShopItemCell_freeText, 13) \
    X(UIShopItemCell_countDownText, 14)
// clang-format on

namespace Orbek {

// The numbers come from the list and are neither dense nor in order: the first entry is 40 and the
// next is 30. A number is thus no index into CodeTextKeys or AllTextIds; TextKey gives the key for
// an id. Each number may stand in the list only once, since TextKey makes a case label of it and a
// switch with two equal labels does not compile. The enum alone would accept the repeat. No entry
// has the number 0, so a value-initialized TextId names no text and its key is empty.
enum class TextId {
// Turns an entry into one enumerator with its comma, which an enum allows after the last one too.
// X(UIShopItemCell_freeText, 13) becomes UIShopItemCell_freeText = 13, while the key macro below
// makes a string of the same name. Renaming an entry therefore also changes the key that is looked
// up, and the dictionaries have to follow.
#define ORBEK_TEXT_ENUMERATOR(name, number) name = number,
    // The helper macro has to be defined before this expansion and is removed after it, so it does
    // not leak into the files that include this header. A name listed twice fails here as a
    // redefined enumerator, which also keeps the keys in CodeTextKeys unique.
    ORBEK_TEXT_IDS(ORBEK_TEXT_ENUMERATOR)
#undef ORBEK_TEXT_ENUMERATOR
};

/// The keys of every text that the code sets, which each dictionary has: the bake refuses one without.
inline constexpr std::string_view CodeTextKeys[] = {
#define ORBEK_TEXT_KEY(name, number) #name,
    ORBEK_TEXT_IDS(ORBEK_TEXT_KEY)
#undef ORBEK_TEXT_KEY
};

/// The text's key in the dictionaries.
std::string_view TextKey(TextId id);

// The ids in list order, so that the same position here and in CodeTextKeys belongs to the same
// entry: position 0 is number 40 with the key UIUpdateResourceForm_save_failure_text. The span
// views a static array and stays valid for the whole run. Use it to visit the ids, because
// counting up through the numbers would meet values without an entry, such as 5 between 4 and 6.
std::span<const TextId> AllTextIds();

} // namespace Orbek
