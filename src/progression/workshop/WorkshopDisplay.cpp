#include "progression/workshop/WorkshopDisplay.h"

#include "core/assets/LoadCaches.h"
#include "core/util/IntStringUtility.h"
#include "data/managers/DataWorkshop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Orbek::WorkshopDisplay {
namespace {

constexpr Color ShortColor = Color::FromRgb(0xFF0000);

} // namespace

const Sprite* Icon(const Data::WorkshopData& attribute) {
    return SpriteLoadManage::Sprite("UnitSkill", fmt::format("workshop_{}", attribute.Id));
}

std::string ValueText(const Data::WorkshopData& attribute, int level) {
    const float value = attribute.ValueAt(level);
    const int decimals = attribute.ValueFraction;
    const bool isRounded = decimals == 0 || decimals == 2;
    return attribute.ValueFormat(isRounded ? IntStringUtility::FloatToString(value, decimals)
                                           : fmt::format("{:.7g}", value));
}

void ShowAffordable(Button& button, Label& price, bool isAffordable) {
    button.SetInteractable(isAffordable);
    price.SetColor(isAffordable ? Color::White() : ShortColor);
}

} // namespace Orbek::WorkshopDisplay
