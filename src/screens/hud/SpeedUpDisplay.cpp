/*
 * Switches a corner of the battle screen between a button that offers a speed-up for an advert and
 * the time that is left of one. The constructor connects the button and the events and starts with
 * both hidden. `ShowOffer` shows exactly one of the two, and `Update` keeps the time current.
 */
#include "screens/hud/SpeedUpDisplay.h"

#include "core/forms/UGuiForm.h"
#include "data/profile/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/rewards/AdvertPrice.h"
#include "services/adverts/AdvertReward.h"

#include <fmt/core.h>

namespace Orbek {

SpeedUpDisplay::SpeedUpDisplay(const UGuiForm& form)
    : hud(form), user(Player().userData), button(form.Widgets().Get<Node>("speed_up_btn")),
      timeDisplay(form.Widgets().Get<Node>("speed_up_time_display")),
      timeText(form.Widgets().Get<Label>("time_count_down_text")) {
    ConnectClick(*button.GetComponent<Button>(), hud.WhileOpen(), [this] { OnSpeedUpBtnClick(); });
    events.Subscribe(this, &SpeedUpDisplay::OnSpeedUpBonusNumChange);
    events.Subscribe<RefreshSpeedUpButtonState>(this, &SpeedUpDisplay::OnRefreshSpeedUpButtonState);
    ShowBadge(false);
}

void SpeedUpDisplay::Update() {
    // Drops the fraction, so the text is written once a second and not on every update.
    const int seconds = static_cast<int>(user.lastSpeedUpTime);
    if (shownSeconds == seconds)
        return;
    shownSeconds = seconds;
    // 125 seconds give "2m:5s": the seconds are not padded, and the minutes stay below 60.
    timeText.SetText(fmt::format("{0}m:{1}s", seconds / 60 % 60, seconds % 60));
}

void SpeedUpDisplay::ShowBadge(bool isInAcceleratorSpeedUp) {
    hud.Widgets().Get<Label>("speed_up_text").SetText(isInAcceleratorSpeedUp ? "x4.5" : "x1.5");
    button.SetActive(false);
    timeDisplay.SetActive(false);
}

void SpeedUpDisplay::ShowOffer(bool isOffered) {
    ShowAdvertPrice(hud.Widgets());
    button.SetActive(isOffered);
    timeDisplay.SetActive(!isOffered);
}

void SpeedUpDisplay::OnSpeedUpBtnClick() {
    // Captures `this`, so the display must still exist when the reward is granted. It swaps the
    // button for the time, adds the time to the profile and then announces the new speed.
    const auto grant = [this] {
        ShowOffer(false);
        Player().AddSpeedUpTime();
        GameEntry::Event().Fire<LevelSpeedUpEventArgs>(this, SpeedUpMultiplier);
    };
    OfferAdvertReward({.shopRow = EnumShop::AdGameSpeed,
                       .offeredWhile = hud.WhileOpen(),
                       .grant = grant,
                       .announce = false,
                       .attributionEvent = "ad_finish"});
}

} // namespace Orbek
