#pragma once

#include "core/events/GameEnums.h"

#include <functional>

// Reward icons that burst from the middle of the screen and fly to their counter. A fly-in outlives the form that
// starts it, and pays nothing: grant the reward first.
namespace Orbek {

inline constexpr int FlyInIconCount = 6;

/// How the top bar hears of the arrivals.
enum class CounterEvents {
    /// `ItemUIChangeEventArgs2`, for coins, gems and red bottles: the counter holds the old amount until the last step.
    Held,
    /// `ItemUIChangeEventArgs`, for gems, keys and tickets: each arrival shows the profile's amount. Its counts are
    /// those of the gems, whatever flies.
    Live,
};

/// The icons alone. `onArrival` is called once for each.
void PlayFlyIn(ItemType itemType, std::function<void()> onArrival, int flyItemCount = FlyInIconCount);

/// The icons, and a count over the last `deltaItemCount` of what the profile holds now, in equal steps.
void PlayFlyCoinAnim(int deltaItemCount, int flyItemCount, ItemType itemType,
                     CounterEvents events = CounterEvents::Held);

} // namespace Orbek
