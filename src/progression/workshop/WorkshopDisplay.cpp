/*
 * Turns an attribute or the state of a price into what the workshop's widgets show, so that its
 * screens look alike.
 */
#include "progression/workshop/WorkshopDisplay.h"

#include "core/assets/LoadCaches.h"
#include "core/util/IntStringUtility.h"
#include "data/managers/DataWorkshop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/common/PriceColor.h"

#include <fmt/core.h>

namespace Orbek::WorkshopDisplay {

// The sprite is named after the id: attribute 7 uses "workshop_7".
const Sprite* Icon(const Data::WorkshopData& attribute) {
    return SpriteLoadManage::Sprite("UnitSkill", fmt::format("workshop_{}", attribute.Id));
}

std::string ValueText(const Data::WorkshopData& attribute, int level) {
    const float value = attribute.ValueAt(level);
    const int decimals = attribute.ValueFraction;
    // Only 0 and 2 are passed on as a number of decimals; a `ValueFraction` of 1 or 3 gets the
    // default form of `FloatToString`.
    const bool isRounded = decimals == 0 || decimals == 2;
    return attribute.ValueFormat(isRounded ? IntStringUtility::FloatToString(value, decimals)
                                           : IntStringUtility::FloatToString(value));
}

void ShowAffordable(Button& button, Label& price, bool isAffordable) {
    button.SetInteractable(isAffordable);
    price.SetColor(PriceColor(isAffordable, ShortageColor));
}

} // namespace Orbek::WorkshopDisplay
