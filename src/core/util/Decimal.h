#pragma once

#include "core/util/BigInt.h"

namespace Orbek {

enum class Rounding { TowardZero, HalfAwayFromZero };

/// A finite `value` times 10^`decimals`, as a whole number.
///
/// The float is first read as the seven significant digits it stands for, so 1.22f counts as exactly 1.22 and 1.005f
/// as a true half, whichever side of them the binary value lies.
BigInt ScaleDecimal(float value, int decimals, Rounding rounding);

} // namespace Orbek
