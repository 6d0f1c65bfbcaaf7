/*
 * Fills the reward popup from the level tables. OnOpen takes the event type and tier from its
 * argument, ShowRewards fills the ready-made rows, and the tier picker afterwards changes the tier
 * label alone. Closing leads back to the prepare popup.
 */
#include "progression/dungeons/UIDungeonRewardForm.h"

#include "core/forms/UIExtension.h"
#include "core/text/LocalizationText.h"
#include "data/managers/Managers.h"
#include "data/profile/Progress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/dungeons/UIDungeonParam.h"
#include "screens/common/Click.h"

namespace Orbek {
namespace {

// A template, so that boss and dungeon rows can be of different types as long as both have Id, Gem
// and Potion.
template <class EventRow>
void ShowRow(Node& row, const EventRow& level) {
    const UIBehavior& widgets = UIBehavior::Of(row);
    SetLocalText(widgets.Get<Label>("level_num"), TextId::UIDungonRewardForm_level_num, level.Id);
    widgets.Get<Label>("gem_num").SetText(fmt::format("x{}", level.Gem));
    widgets.Get<Label>("red_bottle_num").SetText(fmt::format("x{}", level.Potion));
}

} // namespace

void UIDungeonRewardForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    const UIBehavior& widgets = Widgets();
    widgets.Bind(closeBtn, "close_btn");
    widgets.Bind(tierText, "tier");
    widgets.Bind(titleText, "title");
    widgets.Bind(levelAwardInfoContent, "Content");
    tierPicker.Bind(widgets);
}

void UIDungeonRewardForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type. The form then keeps the type and tier it has, at first a dungeon of tier 1.
    if (const auto* param = std::any_cast<UIDungeonRewardParam>(&userData)) {
        dungeonType = param->DungeonType;
        currentTier = param->Tier;
    }
    ShowRewards();
    tierPicker.Start(currentTier, WhileOpen(),
                     [this](int tier) { SetLocalText(tierText, TextId::UIDungonRewardForm_tier, tier); });
    ConnectClick(*closeBtn, WhileOpen(), [this] { OnCloseClick(); });
}

void UIDungeonRewardForm::ShowRewards() {
    const bool isBoss = dungeonType == LevelType::Boss;
    SetLocalText(titleText, isBoss ? TextId::UIDungonRewardForm_boss_title : TextId::UIDungonRewardForm_dungeon_title);

    const auto& dataLevel = Data::Levels();
    const int currentLevelTypeMaxLevel = Data::LevelsPerTier(dungeonType);
    // Levels count from 1 and children from 0. With 10 rows and 8 levels, rows 9 and 10 are hidden
    // and skipped, so no level past the last is looked up.
    for (int level = 1; level <= levelAwardInfoContent->ChildCount(); ++level) {
        Node& row = levelAwardInfoContent->Child(level - 1);
        row.SetActive(level <= currentLevelTypeMaxLevel);
        if (!row.ActiveSelf())
            continue;
        if (isBoss)
            ShowRow(row, *dataLevel.GetBossEventData(level));
        else
            ShowRow(row, *dataLevel.GetDungeonEventData(level));
    }
}

void UIDungeonRewardForm::OnCloseClick() {
    UIExtension::OpenUIForm(EnumUIForm::UIDungonPrepareForm);
    Close();
}

} // namespace Orbek
