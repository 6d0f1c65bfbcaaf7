#include "screens/rewards/AdvertPrice.h"

#include "core/forms/UIBehavior.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"

namespace Orbek {

void ShowAdvertPrice(const UIBehavior& widgets) {
    const bool hasTicket = GameEntry::Data().GetData<Data::DataPlayer>().GetSkipAdTicketCount() > 0;
    widgets.Get<Node>("ad_ticket_icon").SetActive(hasTicket);
    widgets.Get<Node>("ad_icon").SetActive(!hasTicket);
}

} // namespace Orbek
