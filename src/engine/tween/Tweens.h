#pragma once

#include "engine/base/Service.h"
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

/// Advances the tweens that are playing, in the order they were started.
class Tweens : public Service<Tweens> {
public:
    TweenHandle Start(const Tween& timeline, Lifetime lifetime);
    void Kill(std::string_view id);
    void Update();

private:
    std::vector<std::shared_ptr<RunningTween>> running;
};

} // namespace Orbek
