#pragma once

#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>

namespace Orbek {

/// Turns the real time between frames into whole ticks.
class TickPacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// A display slower than this slows the game down, so that catching up never makes it slower still.
    static constexpr int MaxTicksPerFrame = 8;
    static constexpr Seconds TickLength{1.0 / Time::TicksPerSecond};

    int TicksFor(Seconds elapsed) {
        owed = std::min(owed + elapsed, TickLength * MaxTicksPerFrame);
        const int ticks = std::max(0, static_cast<int>((owed + Jitter) / TickLength));
        owed -= TickLength * ticks;
        return ticks;
    }

    Seconds UntilNextTick() const { return TickLength - Jitter - owed; }

private:
    /// A tick may run this early. On a 60 Hz monitor frames would otherwise alternate between no tick and two.
    static constexpr Seconds Jitter{0.002};

    Seconds owed{0.0};
};

} // namespace Orbek
