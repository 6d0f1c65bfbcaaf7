#pragma once

namespace Orbek {

class UIBehavior;

/// Shows on the advert button among `widgets` whether it will cost a ticket or an advert.
void ShowAdvertPrice(const UIBehavior& widgets);

} // namespace Orbek
