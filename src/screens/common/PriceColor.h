#pragma once

#include "engine/base/Math.h"

namespace Orbek {

/// For coins and gems.
inline constexpr Color ShortageColor = Color::FromRgb(0xFF0000);
/// For food and red bottles, and for the boss countdown.
inline constexpr Color AlertColor = Color::FromRgb(0xFF4343);

/// A price is white when it can be paid.
inline Color PriceColor(bool isAffordable, Color otherwise) {
    return isAffordable ? Color::White() : otherwise;
}

} // namespace Orbek
