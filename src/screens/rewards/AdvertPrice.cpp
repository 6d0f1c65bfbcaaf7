/*
 * Shows one of two icons: the ticket if the player holds at least one, otherwise the advert.
 */
#include "screens/rewards/AdvertPrice.h"

#include "core/forms/UIBehavior.h"
#include "data/profile/Player.h"

namespace Orbek {

void ShowAdvertPrice(const UIBehavior& widgets, std::string_view adIconName, std::string_view ticketIconName) {
    const bool hasTicket = Player().GetSkipAdTicketCount() > 0;
    widgets.Get<Node>(ticketIconName).SetActive(hasTicket);
    widgets.Get<Node>(adIconName).SetActive(!hasTicket);
}

} // namespace Orbek
