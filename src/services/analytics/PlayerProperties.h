#pragma once

#include "services/analytics/PropertyMap.h"

namespace Orbek {

/// The profile as it goes with every analytics event.
PropertyMap PlayerSuperProperties();
/// The same names with blank values of the same types, for the events before the profile is loaded.
PropertyMap PlaceholderSuperProperties();
PropertyMap PlayerUserProperties();

} // namespace Orbek
