/*
 * Cuts the mask's hole to one widget and decides from that same widget which taps pass.
 */
#include "progression/tutorial/GuideHollowOut.h"

#include "engine/scene/Properties.h"

namespace Orbek {

void GuideHollowOut::Configure(const Properties& properties) {
    HollowOutGraphic::Configure(properties);
    properties.Read("alwaysFilter", alwaysFilter);
}

void GuideHollowOut::SetInnerRect(UIRect& rect) {
    inner_trans = rect;
    RefreshBounds();
}

// With no widget set there is no hole either, and every tap is kept.
bool GuideHollowOut::KeepsTap(Vec2 screenPoint) {
    IsFilter = !inner_trans || alwaysFilter || !inner_trans->ContainsScreenPoint(screenPoint);
    return IsFilter;
}

std::optional<Rect> GuideHollowOut::MeasureHole() const {
    if (!inner_trans)
        return std::nullopt;
    return inner_trans->RectIn(GetNode());
}

} // namespace Orbek
