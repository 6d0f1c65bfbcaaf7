#pragma once

#include "engine/tween/Tween.h"

namespace Orbek {

/// One playing of a `Tween`.
class RunningTween {
public:
    RunningTween(Tween timeline, Lifetime lifetime);

    void Update();
    void Kill() { lifetime = {}; }
    bool IsOver() const { return !lifetime.Alive(); }
    const std::string& Id() const { return timeline.id; }

private:
    /// Brings every step that has been reached up to `elapsed`.
    void ApplySteps();
    bool HasReached(float time) const;

    Tween timeline;
    Lifetime lifetime;
    double elapsed = 0;
    /// One for each step that has begun; empty once the step is complete.
    std::vector<Tween::Setter> setters;
};

} // namespace Orbek
