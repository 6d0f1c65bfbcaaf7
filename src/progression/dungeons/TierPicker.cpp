/*
 * Moves an index between 1 and the highest tier and reports it through a callback. Bind must come
 * before Start.
 */
#include "progression/dungeons/TierPicker.h"

#include "core/forms/UIBehavior.h"
#include "engine/ui/Button.h"
#include "screens/common/Click.h"

namespace Orbek {

void TierPicker::Bind(const UIBehavior& widgets) {
    widgets.Bind(lastTierBtn, "last_tier_btn");
    widgets.Bind(nextTierBtn, "next_tier_btn");
}

void TierPicker::Start(int highestTier, const Lifetime& lifetime, std::function<void(int)> showTier) {
    currentTier = highestTier;
    tierDisplayIndex = highestTier;
    onShow = std::move(showTier);
    ConnectClick(*lastTierBtn, lifetime, [this] { Step(-1); });
    ConnectClick(*nextTierBtn, lifetime, [this] { Step(1); });
    Show();
}

void TierPicker::Step(int direction) {
    tierDisplayIndex += direction;
    Show();
}

// Hiding the arrows is what bounds the index, as Step does not clamp. With a highest tier of 3,
// tier 3 shows only the back arrow and tier 2 shows both.
void TierPicker::Show() {
    lastTierBtn->GetNode().SetActive(tierDisplayIndex > 1);
    nextTierBtn->GetNode().SetActive(tierDisplayIndex < currentTier);
    onShow(tierDisplayIndex);
}

} // namespace Orbek
