/*
 * Builds timelines as lists of steps sorted by start time and hands them to the `Tweens` service.
 * The factories make a timeline of one step, or of none for a wait, and the chaining calls copy
 * another timeline's steps in at an offset. When a step is reached, its begin function runs and
 * returns the setter that receives the eased progress. Handles refer to the running tween weakly,
 * so they never keep it alive.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Node.h"
#include "engine/tween/RunningTween.h"
#include "engine/tween/Tweens.h"

namespace Orbek {

bool TweenHandle::IsPlaying() const {
    const auto running = tween.lock();
    return running && !running->IsOver();
}

// Only ends the tween's lifetime; `Tweens::Update` erases it after its next pass.
void TweenHandle::Kill() const {
    if (const auto running = tween.lock())
        running->Kill();
}

Tween Tween::Move(Node& node, Vec2 worldPosition, float seconds, Ease ease) {
    return Change(node, &Node::WorldPosition, &Node::SetWorldPosition, worldPosition, seconds, ease);
}

Tween Tween::LocalMove(Node& node, Vec2 position, float seconds, Ease ease) {
    return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds, ease);
}

Tween Tween::LocalMoveX(Node& node, float x, float seconds, Ease ease) {
    const auto get = [](const Node& target) { return target.LocalPosition().x; };
    // Reads y afresh on each call, so another tween may move y at the same time without being
    // overwritten.
    const auto set = [](Node& target, float value) { target.SetLocalPosition({value, target.LocalPosition().y}); };
    return Change(node, get, set, x, seconds, ease);
}

Tween Tween::Scale(Node& node, float scale, float seconds, Ease ease) {
    const auto set = [](Node& target, Vec2 value) { target.SetLocalScale(value); };
    return Change(node, &Node::LocalScale, set, Vec2(scale), seconds, ease);
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> set, Ease ease) {
    const Setter setter = [from, to, set = std::move(set)](float progress) { set(std::lerp(from, to, progress)); };
    return Of(seconds, ease, [setter] { return setter; });
}

// Both ends are fixed when the tween is built. From 0 to 3, progress 0.5 gives 1.5, which is set
// as 2.
Tween Tween::IntValue(int from, int to, float seconds, std::function<void(int)> set, Ease ease) {
    const Setter setter = [from, to, set = std::move(set)](float progress) {
        set(static_cast<int>(std::lround(std::lerp(from, to, progress))));
    };
    return Of(seconds, ease, [setter] { return setter; });
}

Tween Tween::Wait(float seconds) {
    Tween tween;
    tween.duration = seconds;
    return tween;
}

Tween Tween::Of(float seconds, Ease ease, std::function<Setter()> begin) {
    Tween tween = Wait(seconds);
    tween.steps.push_back({0, seconds, ease, std::move(begin)});
    return tween;
}

Tween& Tween::Then(const Tween& next) {
    Insert(duration, next);
    return *this;
}

Tween& Tween::Then(std::function<void()> call) {
    return Then(Of(0, Ease::Linear, [call = std::move(call)] {
        if (call)
            call();
        return Setter();
    }));
}

Tween& Tween::With(const Tween& other) {
    Insert(lastStart, other);
    return *this;
}

// Copies the steps, so `other` stays usable. With a duration of 0.7, `Then` inserts at 0.7, while
// `With` inserts at `lastStart`.
void Tween::Insert(float start, const Tween& other) {
    for (Step step : other.steps) {
        step.start += start;
        // The upper bound puts a step behind those with an equal start, so steps of one moment
        // keep the order they were added in.
        const auto place = std::ranges::upper_bound(steps, step.start, {}, &Step::start);
        steps.insert(place, std::move(step));
    }
    lastStart = start;
    // A shorter tween added by `With` must not pull in the end, where the next `Then` goes.
    duration = std::max(duration, start + other.duration);
}

Tween& Tween::Unscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::Id(std::string_view name) {
    id = name;
    return *this;
}

TweenHandle Tween::Play(Lifetime lifetime) const {
    return Tweens::Get().Start(*this, std::move(lifetime));
}

void Tween::Kill(std::string_view id) {
    Tweens::Get().Kill(id);
}

} // namespace Orbek
