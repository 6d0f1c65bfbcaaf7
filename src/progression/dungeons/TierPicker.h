#pragma once

#include "engine/base/Lifetime.h"

#include <functional>

namespace Orbek {

class Button;
class UIBehavior;

/// The two arrows of a popup that step through the tiers of an event. An arrow shows only while it leads somewhere.
class TierPicker {
public:
    void Bind(const UIBehavior& widgets);
    /// Starts at the highest tier. `showTier` is called now, and after every step until the lifetime ends.
    void Start(int highestTier, const Lifetime& lifetime, std::function<void(int)> showTier);

    int Tier() const { return tierDisplayIndex; }

private:
    void Step(int direction);
    void Show();

    Button* lastTierBtn = nullptr;
    Button* nextTierBtn = nullptr;
    int currentTier = 1;
    int tierDisplayIndex = 1;
    std::function<void(int)> onShow;
};

} // namespace Orbek
