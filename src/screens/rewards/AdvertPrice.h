#pragma once

#include <string_view>

namespace Orbek {

class UIBehavior;

/// Shows on the advert button among `widgets` whether it will cost a ticket or an advert.
void ShowAdvertPrice(const UIBehavior& widgets, std::string_view adIconName = "ad_icon",
                     std::string_view ticketIconName = "ad_ticket_icon");

} // namespace Orbek
