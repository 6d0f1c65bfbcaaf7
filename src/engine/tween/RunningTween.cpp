/*
 * Plays a timeline by adding up frame time and handing the eased progress of each started step to
 * its setter, until the duration is reached.
 */
#include "engine/tween/RunningTween.h"

#include "engine/scene/Time.h"

#include <utility>

namespace Orbek {

RunningTween::RunningTween(Tween timeline, Lifetime lifetime)
    : timeline(std::move(timeline)), lifetime(std::move(lifetime)) {}

void RunningTween::Update() {
    const float seconds = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (seconds <= 0)
        return;
    elapsed += seconds;
    ApplySteps();
    if (HasReached(timeline.duration))
        Kill();
}

// Steps must be sorted by start, since the first one not reached ends the loop. `setters` runs
// parallel to them, and a finished step leaves an empty slot.
void RunningTween::ApplySteps() {
    for (std::size_t i = 0; i < timeline.steps.size() && !IsOver(); ++i) {
        const Tween::Step& step = timeline.steps[i];
        if (!HasReached(step.start))
            return;
        if (i == setters.size())
            setters.push_back(step.begin());
        if (!setters[i])
            continue;
        // A step of no duration ends here, so the division below never meets zero.
        if (HasReached(step.start + step.duration))
            std::exchange(setters[i], nullptr)(1);
        else
            setters[i](Evaluate(step.ease, static_cast<float>(elapsed - step.start) / step.duration));
    }
}

bool RunningTween::HasReached(float time) const {
    // Sixty ticks must make a second although their sum falls a hair short of it.
    constexpr double Tolerance = 1e-5;
    return elapsed + Tolerance >= time;
}

} // namespace Orbek
