/*
 * Implements the two cells of the unit pick: a wheel sector that lights up by fading its
 * background image, and a card that reports a tap as an event. Both keep a pointer to the unit
 * given to ConfigureCell, not a copy, so that data has to outlive their use of it. ConfigureCell
 * must come first, because Unit() and OnBgClick dereference the pointer.
 */
#include "screens/hud/UnitCells.h"

#include "core/assets/LoadCaches.h"
#include "core/events/BattleEvents.h"
#include "core/forms/UIBehavior.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "data/managers/DataUnit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Orbek {
namespace {

constexpr int WinningFlashes = 3;
constexpr float FlashFadeSeconds = 0.2f;

const Sprite* PortraitOf(const Data::UnitData& unit) {
    return SpriteLoadManage::Sprite("UnitIcon", unit.Icon);
}

} // namespace

void UILuckyUnitCell::OnCreate() {
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Bind(selectBg, "selectBg");
    widgets.Bind(unitIcon, "unitIcon");
}

void UILuckyUnitCell::ConfigureCell(const Data::UnitData& unit) {
    unitData = &unit;
    unitIcon->SetSprite(PortraitOf(unit));
    // A sector left lit by an earlier spin starts dark again.
    selectBg->SetAlpha(0);
}

void UILuckyUnitCell::selON(float ontime, float offtime) {
    // selOff starts a tween of its own from the callback. With 0.5 and 0.2 seconds, the light is
    // gone after 0.7.
    Tween::Fade(*selectBg, 1, ontime).Then([this, offtime] { selOff(offtime); }).Unscaled().Play(WhileActive());
}

void UILuckyUnitCell::selOff(float time) {
    Tween::Fade(*selectBg, 0, time).Unscaled().Play(WhileActive());
}

Tween UILuckyUnitCell::WinningBlink() const {
    // The zero wait gives the loop a tween to chain on. Each round ends at alpha 0, so the sector
    // is dark once the blink is over.
    Tween blink = Tween::Wait(0);
    for (int flash = 0; flash < WinningFlashes; ++flash)
        blink.Then(Tween::Fade(*selectBg, 1, FlashFadeSeconds)).Then(Tween::Fade(*selectBg, 0, FlashFadeSeconds));
    return blink;
}

void UIUnitDetailInfoCell::OnCreate() {
    UIBehavior::Of(GetNode()).Get<Button>("btnBg").clicked.Connect(WhileAlive(), [this] { OnBgClick(); });
}

void UIUnitDetailInfoCell::ConfigureCell(const Data::UnitData& unit) {
    unitData = &unit;
    const UIBehavior& widgets = UIBehavior::Of(GetNode());
    widgets.Get<Image>("unitIcon").SetSprite(PortraitOf(unit));
    SetLocalText(widgets.Get<Label>("unitName"), unit.Name());
    SetLocalText(widgets.Get<Label>("unitDesText"), unit.Description());
}

void UIUnitDetailInfoCell::OnBgClick() const {
    SoundExtension::PlaySound(EnumSound::button);
    GameEntry::Event().Fire<ChooseUnitCellEventArgs>(this, unitData->Id);
}

} // namespace Orbek
