/*
 * Scales a float by a power of ten in decimal digits, not binary arithmetic. ToScientific prints
 * the magnitude as seven significant digits and reads them back as a whole number with an
 * exponent; ScaleDecimal shifts that exponent, then multiplies or drops digits, and puts the sign
 * back last.
 */
#include "core/util/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Orbek {
namespace {

constexpr int SignificantDigits = 7;

/// The number `digits` x 10^`exponent`.
struct Scientific {
    std::int64_t digits = 0;
    int exponent = 0;
};

Scientific ToScientific(float magnitude) {
    std::array<char, 24> text{};
    char* const begin = text.data();
    char* const end =
        std::to_chars(begin, begin + text.size(), magnitude, std::chars_format::scientific, SignificantDigits - 1).ptr;
    char* const marker = std::find(begin, end, 'e');

    Scientific result;
    // Closes the gap left by the point: "1.005000" becomes 1005000. The marker and the exponent
    // after it stay where they are.
    std::from_chars(begin, std::remove(begin, marker, '.'), result.digits);
    // from_chars takes a minus but refuses a leading plus, so a plus is skipped.
    std::from_chars(marker + (marker[1] == '+' ? 2 : 1), end, result.exponent);
    result.exponent -= SignificantDigits - 1;
    return result;
}

} // namespace

BigInt ScaleDecimal(float value, int decimals, Rounding rounding) {
    auto [digits, exponent] = ToScientific(std::abs(value));
    const int sign = value < 0 ? -1 : 1;
    exponent += decimals;
    if (exponent > 0)
        return BigInt(sign * digits) * BigInt::Pow(10, static_cast<unsigned>(exponent));

    bool roundsUp = false;
    // Only the last digit dropped decides the rounding. 1.005f with two decimals starts as 1005000
    // and -4, drops 0, 0, 0 and 5, and gives 100 + 1 = 101.
    for (; exponent < 0; ++exponent) {
        roundsUp = rounding == Rounding::HalfAwayFromZero && digits % 10 >= 5;
        digits /= 10;
    }
    return sign * (digits + (roundsUp ? 1 : 0));
}

} // namespace Orbek
