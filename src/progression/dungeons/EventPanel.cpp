/*
 * Fills one event's panel from the profile and opens the prepare popup for that event. Show works
 * out whether entry is free and keeps the answer, and OpenPrepareForm passes it on, so Show has to
 * run first.
 */
#include "progression/dungeons/EventPanel.h"

#include "core/forms/UIBehavior.h"
#include "core/forms/UIExtension.h"
#include "core/text/LocalizationText.h"
#include "data/profile/Progress.h"
#include "data/profile/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/dungeons/DailyEvents.h"
#include "progression/dungeons/UIDungeonParam.h"

namespace Orbek {

// The key node is looked up among the enter button's own widgets, which is why its name has no
// prefix. That lookup uses enterBtn, so enterBtn must stay declared before key in the class.
EventPanel::EventPanel(const UIBehavior& widgets, LevelType eventType, const std::string& prefix, TextId tierTextId)
    : type(eventType), tierFormat(tierTextId), enterBtn(widgets.Get<Button>(prefix + "_event_enter_btn")),
      tierText(widgets.Get<Label>(prefix + "_tier_info")),
      levelProcessText(widgets.Get<Label>(prefix + "_process_info")),
      levelProcessBar(widgets.Get<Slider>(prefix + "_process_bar")), freeText(widgets.Get<Node>(prefix + "_free_text")),
      key(UIBehavior::Of(enterBtn.GetNode()).Get<Node>("key")), unlockMask(widgets.Get<Node>(prefix + "_unlock_mask")) {
}

void EventPanel::Show(Data::UserData& userData, LevelType todaysEvent) {
    const auto progress = Data::Progress::Of(userData, type);
    const int levels = Data::LevelsPerTier(type);
    SetLocalText(tierText, tierFormat, progress.highestTier);
    levelProcessText.SetText(fmt::format("{}/{}", progress.highestLevel, levels));
    // The casts keep the fraction: 3 of 10 levels gives 0.3, where integer division would give 0.
    levelProcessBar.SetValue(static_cast<float>(progress.highestLevel) / static_cast<float>(levels));

    isFreeEnter = DailyEvents::FreeEntries(userData, type) > 0;
    freeText.SetActive(isFreeEnter);
    key.SetActive(!isFreeEnter);
    // With no free entry and no key the button still works while the advert is left, because the
    // popup is where the advert is offered.
    enterBtn.SetInteractable(isFreeEnter || userData.dungeonKey > 0 || DailyEvents::IsKeyAdvertLeft(userData));
    unlockMask.SetActive(type != todaysEvent);
}

void EventPanel::OpenPrepareForm() const {
    UIExtension::OpenUIForm(EnumUIForm::UIDungonPrepareForm, UIDungeonParam::Create(type, isFreeEnter));
}

} // namespace Orbek
