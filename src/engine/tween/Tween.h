#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

class Node;
class RunningTween;

/// Stops a tween that was played. Dropping the handle leaves the tween running.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> tween) : tween(std::move(tween)) {}

    bool IsPlaying() const;
    /// Stops the tween where it stands; the calls it has not reached are never made.
    void Kill() const;

private:
    std::weak_ptr<RunningTween> tween;
};

/// A timeline of changes and calls. Nothing happens until it is played:
///
///     Tween::Scale(icon, 1.2f, 0.7f, Ease::OutBack)
///         .With(Tween::Move(icon, goal, 0.7f))
///         .Then([this] { Close(); })
///         .Play(WhileOpen());
///
/// A change starts from the value that its target has when the timeline reaches it.
class [[nodiscard]] Tween {
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;

    static Tween Move(Node& node, Vec2 worldPosition, float seconds, Ease ease = DefaultEase);
    static Tween LocalMove(Node& node, Vec2 position, float seconds, Ease ease = DefaultEase);
    static Tween LocalMoveX(Node& node, float x, float seconds, Ease ease = DefaultEase);
    static Tween Scale(Node& node, float scale, float seconds, Ease ease = DefaultEase);
    /// For any component with `Alpha()` and `SetAlpha(float)`.
    template <class T>
    static Tween Fade(T& target, float alpha, float seconds, Ease ease = DefaultEase) {
        return Change(target, &T::Alpha, &T::SetAlpha, alpha, seconds, ease);
    }
    static Tween Value(float from, float to, float seconds, std::function<void(float)> set, Ease ease = DefaultEase);
    /// Rounds to the nearest whole number.
    static Tween IntValue(int from, int to, float seconds, std::function<void(int)> set, Ease ease = DefaultEase);
    /// A delayed call is `Tween::Wait(1).Then(call).Play(lifetime)`.
    static Tween Wait(float seconds);

    /// Adds `next` at the end.
    Tween& Then(const Tween& next);
    Tween& Then(std::function<void()> call);
    /// Adds `other` so that it starts together with what was added last.
    Tween& With(const Tween& other);

    // These two apply to the whole timeline that is played, not to one that is added to another.

    /// Runs even while the time scale is 0.
    Tween& Unscaled();
    /// Names it for `Kill`.
    Tween& Id(std::string_view name);

    /// Runs the timeline from this tick on, for no longer than `lifetime` lasts.
    TweenHandle Play(Lifetime lifetime) const;
    /// Stops every tween with that id where it stands.
    static void Kill(std::string_view id);

private:
    friend class RunningTween;

    /// Takes the eased progress, 0 to 1.
    using Setter = std::function<void(float)>;

    struct Step {
        float start = 0;
        float duration = 0;
        Ease ease = Ease::Linear;
        /// Called when the step is reached. Returns what carries it on, if anything does.
        std::function<Setter()> begin;
    };

    static Tween Of(float seconds, Ease ease, std::function<Setter()> begin);
    void Insert(float start, const Tween& other);

    /// A change to a property of something that may be destroyed first.
    template <class T, class Getter, class Mutator, class V>
    static Tween Change(T& object, Getter get, Mutator set, V to, float seconds, Ease ease) {
        return Of(seconds, ease, [target = Handle<T>(object), get, set, to]() -> Setter {
            if (!target)
                return {};
            return [target, set, to, from = V(std::invoke(get, *target))](float progress) {
                if (target)
                    std::invoke(set, *target, progress == 1 ? to : Lerp(from, to, progress));
            };
        });
    }

    /// In the order of their starts.
    std::vector<Step> steps;
    float duration = 0;
    float lastStart = 0;
    bool unscaled = false;
    std::string id;
};

} // namespace Orbek
