#include "screens/rewards/AdvertPrice.h"

#include "core/forms/UIBehavior.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"

namespace Orbek {

void ShowAdvertPrice(const UIBehavior& widgets, std::string_view adIconName, std::string_view ticketIconName) {
    const bool hasTicket = GameEntry::Data().GetData<Data::DataPlayer>().GetSkipAdTicketCount() > 0;
    widgets.Get<Node>(ticketIconName).SetActive(hasTicket);
    widgets.Get<Node>(adIconName).SetActive(!hasTicket);
}

} // namespace Orbek
