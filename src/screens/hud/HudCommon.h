#pragma once

#include "core/forms/UIBehavior.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"

/// What the parts of the head-up display and its popups share.
namespace Orbek::Hud {

/// A price that the food does not cover, and the boss countdown.
inline constexpr Color AlertColor = Color::FromRgb(0xFF4343);

inline Color PriceColor(bool isAffordable) {
    return isAffordable ? Color::White() : AlertColor;
}

inline Data::DataPlayer& Player() {
    return GameEntry::Data().GetData<Data::DataPlayer>();
}

/// Shows on a form's advert button whether it will cost a ticket or an advert.
inline void ShowAdvertPrice(const UIBehavior& widgets) {
    const bool hasTicket = Player().GetSkipAdTicketCount() > 0;
    widgets.Get<Node>("ad_ticket_icon").SetActive(hasTicket);
    widgets.Get<Node>("ad_icon").SetActive(!hasTicket);
}

} // namespace Orbek::Hud
