#include "engine/tween/Tweens.h"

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
    while (!IsOver() && HasReached(timeline.duration)) {
        if (!timeline.looped || timeline.duration <= 0) {
            Kill();
            return;
        }
        elapsed -= timeline.duration;
        setters.clear();
        ApplySteps();
    }
}

void RunningTween::ApplySteps() {
    for (std::size_t i = 0; i < timeline.steps.size() && !IsOver(); ++i) {
        const Tween::Step& step = timeline.steps[i];
        if (!HasReached(step.start))
            return;
        if (i == setters.size())
            setters.push_back(step.begin());
        if (!setters[i])
            continue;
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

TweenHandle Tweens::Start(const Tween& timeline, Lifetime lifetime) {
    return TweenHandle(running.emplace_back(std::make_shared<RunningTween>(timeline, std::move(lifetime))));
}

void Tweens::Kill(std::string_view id) {
    for (const auto& tween : running)
        if (tween->Id() == id)
            tween->Kill();
}

void Tweens::Update() {
    // By index: a call may start further tweens, which wait for the next tick.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        running[i]->Update();
    std::erase_if(running, [](const auto& tween) { return tween->IsOver(); });
}

} // namespace Orbek
