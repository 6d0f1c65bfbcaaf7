#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Orbek {
namespace {

using Curve = float (*)(float);

constexpr float HalfTurn = std::numbers::pi_v<float>;

float Linear(float t) {
    return t;
}
float Step(float) {
    return 0;
}
float Sine(float t) {
    return 1 - std::cos(t * HalfTurn / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float Back(float t) {
    constexpr float Pull = 1.7f; // Draws back by a tenth of the way.
    return t * t * (t + Pull * (t - 1));
}

/// A spring that swings three times about its goal.
float Elastic(float t) {
    return 1 - (Expo(1 - t) * std::cos(t * 6.5f * HalfTurn));
}

/// A ball dropped on its goal, each bounce half as long as the one before.
float Bounce(float t) {
    float time = t * 2.75f; // In units of the first fall.
    float halfArc = 1;
    while (time > halfArc && halfArc > 0.125f) {
        time -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return 1 - (halfArc * halfArc - time * time);
}

template <Curve In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

/// In the order of `Ease`.
constexpr std::array<NamedCurve, static_cast<std::size_t>(Ease::OutBounce) + 1> Curves{{
    {"Linear", Linear},
    {"Step", Step},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InQuart", Quart},
    {"OutQuart", Out<Quart>},
    {"InOutQuart", InOut<Quart>},
    {"InExpo", Expo},
    {"OutExpo", Out<Expo>},
    {"InOutExpo", InOut<Expo>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"OutElastic", Elastic},
    {"OutBounce", Bounce},
}};

} // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0)
        return 0;
    return progress >= 1 ? 1 : Curves[static_cast<std::size_t>(ease)].curve(progress);
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < Curves.size(); ++i)
        if (Curves[i].name == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace Orbek
