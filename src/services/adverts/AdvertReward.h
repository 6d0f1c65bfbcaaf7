#pragma once

#include "data/Enums.h"
#include "engine/base/Lifetime.h"

#include <functional>
#include <string_view>

namespace Orbek {

/// A reward that costs a skip-ad ticket or, without one, an advert.
struct AdvertReward {
    /// The shop row that names it in the analytics.
    EnumShop shopRow{};
    /// The offering screen's opening or activity. An advert that ends after it grants nothing.
    Lifetime offeredWhile{};
    std::function<void()> grant{};
    /// Runs last after a grant, once everything is reported: the place to close the screen.
    std::function<void()> afterGrant{};
    /// Whether `WatchAdSucceedEventArgs` is fired with the grant.
    bool announce = true;
    std::string_view attributionEvent = "rv_finish";
    /// Told at once whether an advert is ready.
    std::function<void(bool)> displayMessage{};
};

/// Spends a ticket and grants at once, or shows an advert and grants when it has been watched to the end. The profile
/// is saved after every grant.
void OfferAdvertReward(const AdvertReward& reward);

} // namespace Orbek
