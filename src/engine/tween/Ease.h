#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orbek {

/// The shape of a change over time.
enum class Ease : std::uint8_t {
    Linear,
    /// Holds the first value until the very end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// How far a change has come at `progress` of its time: exactly 0 up to 0 and exactly 1 from 1 on. In between, the
/// back and elastic eases overshoot.
float Evaluate(Ease ease, float progress);

/// The ease whose enumerator is called `name`.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Orbek
