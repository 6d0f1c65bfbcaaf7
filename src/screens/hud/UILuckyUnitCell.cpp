/*
 * Drives one sector of the wheel, whose light is the alpha of its background image, faded by
 * tweens.
 */
#include "screens/hud/UILuckyUnitCell.h"

#include "core/assets/LoadCaches.h"
#include "core/forms/UIBehavior.h"
#include "data/managers/DataUnit.h"
#include "engine/ui/Image.h"

namespace Orbek {
namespace {

constexpr int WinningFlashes = 3;
constexpr float FlashFadeSeconds = 0.2f;

} // namespace

void UILuckyUnitCell::OnCreate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Bind(selectBg, "selectBg");
    widgets.Bind(unitIcon, "unitIcon");
}

void UILuckyUnitCell::ConfigureCell(const Data::UnitData& unit) {
    unitData = &unit;
    unitIcon->SetSprite(SpriteLoadManage::Sprite("UnitIcon", unit.Icon));
    selectBg->SetAlpha(0);
}

// The fade-out begins when the fade-in ends, so one call keeps the sector alight for ontime +
// offtime seconds.
void UILuckyUnitCell::selON(float ontime, float offtime) {
    Tween::Fade(*selectBg, 1, ontime).Then([this, offtime] { selOff(offtime); }).Unscaled().Play(WhileActive());
}

void UILuckyUnitCell::selOff(float time) {
    Tween::Fade(*selectBg, 0, time).Unscaled().Play(WhileActive());
}

// Returns the tween unplayed, so the caller decides when it starts and what it is tied to. Three
// flashes of two 0.2-second fades take 1.2 seconds.
Tween UILuckyUnitCell::WinningBlink() const {
    Tween blink = Tween::Wait(0);
    for (int flash = 0; flash < WinningFlashes; ++flash)
        blink.Then(Tween::Fade(*selectBg, 1, FlashFadeSeconds)).Then(Tween::Fade(*selectBg, 0, FlashFadeSeconds));
    return blink;
}

} // namespace Orbek
