/*
 * Fills each card with one of the offered kinds and closes as soon as a choice is announced by
 * event.
 */
#include "screens/hud/UIChooseUnitForm.h"

#include "core/events/BattleEvents.h"
#include "core/sound/SoundExtension.h"
#include "engine/platform/Log.h"
#include "screens/hud/UIUnitDetailInfoCell.h"

namespace Orbek {

void UIChooseUnitForm::OnOpen(const std::any& userData) {
    BattlePopupForm::OnOpen(userData);
    SoundExtension::PlaySound(EnumSound::LuckyWheel_get);
    const auto& unitDatas = std::any_cast<const OfferedUnits&>(userData);
    const auto cards = Widgets().Get<Node>("unitContent").GetComponentsInChildren<UIUnitDetailInfoCell>();
    // The cards set the count: kinds beyond the last card are ignored, and too few make at()
    // throw.
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i]->ConfigureCell(*unitDatas.at(i));
    Subscribe(&UIChooseUnitForm::OnUnitChosen);
}

void UIChooseUnitForm::OnUnitChosen(const ChooseUnitCellEventArgs& event) {
    Log::Info("unitID111: {0}", event.UnitId);
    Close();
}

} // namespace Orbek
