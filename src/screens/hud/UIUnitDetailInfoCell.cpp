/*
 * Fills a card with a kind's portrait, name and description, and turns a tap on it into a
 * ChooseUnitCellEventArgs that carries the kind's id.
 */
#include "screens/hud/UIUnitDetailInfoCell.h"

#include "core/assets/LoadCaches.h"
#include "core/events/BattleEvents.h"
#include "core/forms/UIBehavior.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "data/managers/DataUnit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"

namespace Orbek {

void UIUnitDetailInfoCell::OnCreate() {
    // Connected at creation and not in ConfigureCell, where a card filled twice would gain a
    // second handler and fire two events for one tap.
    ConnectClick(UIBehavior::Of(GetNode()).Get<Button>("btnBg"), WhileAlive(), [this] { OnBgClick(); });
}

void UIUnitDetailInfoCell::ConfigureCell(const Data::UnitData& unit) {
    unitData = &unit;
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Get<Image>("unitIcon").SetSprite(SpriteLoadManage::Sprite("UnitIcon", unit.Icon));
    SetLocalText(widgets.Get<Label>("unitName"), unit.Name());
    SetLocalText(widgets.Get<Label>("unitDesText"), unit.Description());
}

void UIUnitDetailInfoCell::OnBgClick() const {
    GameEntry::Event().Fire<ChooseUnitCellEventArgs>(this, unitData->Id);
}

} // namespace Orbek
