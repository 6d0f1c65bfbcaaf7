/*
 * Switches the main form's title between a single line, for pages and main-line levels, and a pair
 * of lines, for dungeon and boss levels. Each event that carries a title picks the layout as well
 * as the text, so the result does not depend on what was on show before.
 */
#include "screens/main/TitleBar.h"

#include "core/forms/UIBehavior.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "engine/platform/Log.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"

namespace Orbek {

TitleBar::TitleBar(const UIBehavior& widgets)
    : singleTitle(widgets.Get<Label>("single_title")), doubleTitles(widgets.Get<Node>("double_titles")) {}

void TitleBar::Open() {
    events.Subscribe(this, &TitleBar::OnFormTitleChange);
    events.Subscribe(this, &TitleBar::OnMainLineBattleLevelTitleChange);
    events.Subscribe(this, &TitleBar::OnDungeonBattleLevelTitleChange);
    // Starts from the single layout, whichever of the two nodes was active before.
    UseDoubleTitles(false);
}

// Takes the finished text, so callers look up the translation first.
void TitleBar::ShowSingle(std::string_view text) {
    UseDoubleTitles(false);
    SetLocalText(singleTitle, text);
}

void TitleBar::UseDoubleTitles(bool value) {
    singleTitle.GetNode().SetActive(!value);
    doubleTitles.SetActive(value);
}

void TitleBar::OnFormTitleChange(const MainFormTitleChangeEventArgs& event) {
    // The event carries a localization key, not the text itself. An empty key is logged, and the
    // title on show stays.
    if (event.SingleTitle.empty())
        return Log::Error("标题显示错误,param1 = {0}", event.SingleTitle);
    ShowSingle(GameEntry::Localization().GetString(event.SingleTitle));
}

void TitleBar::OnMainLineBattleLevelTitleChange(const MainLineBattleLevelTitleChangeEventArgs& event) {
    ShowSingle(fmt::format("{0} {1}", Localized(TextId::UIMainForm_LevelTitle), event.CurrentLevel));
}

void TitleBar::OnDungeonBattleLevelTitleChange(const DungeonBattleLevelTitleChangeEventArgs& event) {
    // Any type other than Boss gets the dungeon title.
    const bool isBoss = event.LevelType == LevelType::Boss;
    Log::Info("{0}", isBoss ? "Boss" : "Dungeon");
    const std::string name = Localized(isBoss ? TextId::UIMainForm_BossTitle : TextId::UIMainForm_DungeonTitle);
    UseDoubleTitles(true);
    // The order of the children matters: the first takes the name and level, the second the tier,
    // and both need a Label.
    SetLocalText(doubleTitles.Child(0).GetComponent<Label>(), fmt::format("{0} {1}", name, event.CurrentLevel));
    SetLocalText(doubleTitles.Child(1).GetComponent<Label>(), TextId::UIMainForm_double_titles_event_tier_text,
                 event.CurrentTier);
}

} // namespace Orbek
