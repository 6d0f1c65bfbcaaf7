#pragma once

#include "core/events/BattleEvents.h"
#include "core/events/EventSubscriber.h"

#include <optional>

namespace Orbek {

class Label;
class UGuiForm;

namespace Data {
struct UserData;
}

/// The badge that shows how fast the battle runs, and the offer of a timed speed-up. Every player has the permanent
/// speed-up, so the offer appears only when time left over in a profile runs out.
class SpeedUpDisplay {
public:
    static constexpr float SpeedUpMultiplier = 1.5f;

    /// For one opening of the form.
    explicit SpeedUpDisplay(const UGuiForm& form);

    void Update();

private:
    void ShowBadge(bool isInAcceleratorSpeedUp);
    void ShowOffer(bool isOffered);

    void OnSpeedUpBtnClick();
    void OnSpeedUpBonusNumChange(const BattleSpeedUpBonusNumChangeEvent& event) { ShowBadge(event.BonusNum > 0); }
    void OnRefreshSpeedUpButtonState() { ShowOffer(true); }

    const UGuiForm& hud;
    const Data::UserData& user;
    Node& button;
    Node& timeDisplay;
    Label& timeText;
    std::optional<int> shownSeconds;
    EventSubscriber events;
};

} // namespace Orbek
