#pragma once

#include "core/events/GameEnums.h"
#include "core/forms/EnumUIForm.h"
#include "core/text/TextId.h"
#include "data/Enums.h"

#include <array>
#include <optional>

namespace Orbek {

/// What keeps a tab shut at first, and the tutorial step that introduces it once it is open.
struct TabLock {
    EnumFunction function;
    /// As the analytics know the function.
    const char* functionName;
    TextId tip;
    GuideStep guideStep;
};

/// One tab of the main form.
struct MainTab {
    MainFormToggleType type;
    std::string_view toggleName;
    EnumUIForm page;
    /// As the analytics know the page.
    const char* pageName;
    std::optional<TabLock> lock{};
    std::optional<RedPointTypeEnum> redPoint{};
};

/// In the order in which the tutorial comes to them.
inline constexpr std::array MainTabs{
    MainTab{MainFormToggleType::Battle, "battle_toggle", EnumUIForm::UIBattlePrepareForm, "BattleToggle"},
    MainTab{MainFormToggleType::Upgrade, "upgrade_toggle", EnumUIForm::UIBattleUpgradeForm, "WorkShopToggle",
            TabLock{EnumFunction::Upgrade_Unlock, "Upgrade_Unlock", TextId::UIMainForm_CardSkillFunctionLockTips,
                    GuideStep::UpgradeUnlock}},
    MainTab{MainFormToggleType::cardSkill, "card_skill_toggle", EnumUIForm::UICardSkillForm, "CardSkillToggle",
            TabLock{EnumFunction::Card_Unlock, "Card_Unlock", TextId::UIMainForm_CardSkillFunctionLockTips,
                    GuideStep::CardSkillUnlock},
            RedPointTypeEnum::MainFormCardSkill},
    MainTab{MainFormToggleType::Dungeon, "dungeon_toggle", EnumUIForm::UIDungeonsForm, "DungeonToggle",
            TabLock{EnumFunction::Dungeon_Unlock, "Dungeon_Unlock", TextId::UIMainForm_DungeonFunctionLockTips,
                    GuideStep::DungeonUnlock},
            RedPointTypeEnum::MainFormDungeon},
    MainTab{MainFormToggleType::Shop, "shop_toggle", EnumUIForm::UIShopForm, "ShopToggle", std::nullopt,
            RedPointTypeEnum::MainFormShop},
};

} // namespace Orbek
