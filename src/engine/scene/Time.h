#pragma once

#include "engine/base/Service.h"

#include <cstdint>

namespace Orbek {

/// Game time. Scaled time stands still while the scale is 0; unscaled time always runs.
class Time : public Service<Time> {
public:
    static constexpr int TicksPerSecond = 60;
    static constexpr float TickSeconds = 1.0f / TicksPerSecond;

    /// Scaled seconds in this tick. A change of scale shows from the next tick on.
    static float Delta() { return Get().delta; }
    static constexpr float UnscaledDelta() { return TickSeconds; }
    /// Scaled seconds since the start.
    static double Elapsed() { return Get().elapsed; }
    static double UnscaledElapsed() { return static_cast<double>(TickCount()) / TicksPerSecond; }
    static std::int64_t TickCount() { return Get().ticks; }

    static float Scale() { return Get().scale; }
    static void SetScale(float scale) { Get().scale = scale; }

    void BeginTick() {
        ++ticks;
        delta = TickSeconds * scale;
        elapsed += delta;
    }

private:
    std::int64_t ticks = 0;
    double elapsed = 0.0;
    float delta = 0.0f;
    float scale = 1.0f;
};

} // namespace Orbek
