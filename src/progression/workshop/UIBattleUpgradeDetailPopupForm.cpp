/*
 * Fills a popup with one workshop attribute: its texts, its icon, and its value at the player's
 * level and at the maximum. `OnOpen` wires the close button, then takes the id out of `userData`,
 * finds the table row and hands it to `Show`. The widgets are written at that moment, so the popup
 * is a snapshot of the profile as it was on opening.
 */
#include "progression/workshop/UIBattleUpgradeDetailPopupForm.h"

#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationText.h"
#include "data/managers/Managers.h"
#include "data/profile/Player.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/workshop/WorkshopDisplay.h"

namespace Orbek {

void UIBattleUpgradeDetailPopupForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    // Even with nothing to show, because the popup blocks everything behind it.
    Widgets().Get<Button>("closeBtn").clicked.Connect(WhileOpen(), [this] { Close(); });

    // The pointer form gives null instead of throwing, and the type must match exactly: a `long`
    // or an enum counts as no id.
    const int* id = std::any_cast<int>(&userData);
    if (!id)
        return Log::Error("UIBattleUpgradeDetailPopupForm opened param is null");
    if (const Data::WorkshopData* attribute = Data::Workshop().GetWorkshopData(*id))
        Show(*attribute);
}

void UIBattleUpgradeDetailPopupForm::OnClose(bool isShutdown) {
    UGuiFormEx::OnClose(isShutdown);
    if (!isShutdown)
        SoundExtension::PlaySound(EnumSound::button);
}

void UIBattleUpgradeDetailPopupForm::Show(const Data::WorkshopData& attribute) const {
    const Data::UserData& profile = Player().userData;
    // An attribute without an entry in the profile is at level 0.
    const int level = profile.workshopAttributeLevel.ValueOr(attribute.Id, 0);

    const UIBehavior& widgets = Widgets();
    SetLocalText(widgets.Get<Label>("titleText"), attribute.Title());
    SetLocalText(widgets.Get<Label>("attributeDesc"), attribute.Description());
    widgets.Get<Image>("attributeIcon").SetSprite(WorkshopDisplay::Icon(attribute));
    widgets.Get<Label>("currentLevelNum").SetText(std::to_string(level));
    widgets.Get<Label>("currentLevelValue").SetText(WorkshopDisplay::ValueText(attribute, level));
    widgets.Get<Label>("maxLevelNum").SetText(std::to_string(attribute.ValueMaxLevel));
    widgets.Get<Label>("maxLevelValue").SetText(WorkshopDisplay::ValueText(attribute, attribute.ValueMaxLevel));
}

} // namespace Orbek
