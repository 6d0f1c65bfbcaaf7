/*
 * Passes the level's details to the battling form, and does nothing when that form is not found.
 */
#include "battle/level/HeadUpDisplay.h"

#include "core/forms/UIExtension.h"
#include "screens/hud/UIBattlingForm.h"

namespace Orbek {

void UpdateHeadUpDisplay(const UIBattlingParam& level) {
    if (auto* display = UIExtension::GetUIForm<UIBattlingForm>(EnumUIForm::UIBattlingForm))
        display->UpdateLevelInfo(level);
}

} // namespace Orbek
