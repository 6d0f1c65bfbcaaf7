/*
 * Turns counts, big amounts and floats into short texts. Counts are divided as floats and rounded
 * by FloatToString, while BigInt amounts are cut straight out of their decimal digits, so they are
 * never rounded. The BIorF functions choose between the two ways by the size of the float.
 */
#include "core/util/IntStringUtility.h"

#include "core/util/Decimal.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace Orbek::IntStringUtility {
namespace {

/// The symbols of 10^3, 10^6 and so on.
constexpr std::string_view UnitSymbol = "kmbtABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Anything below 1000, negative numbers included, is written out in full.
std::string CountText(std::int64_t number, int maxDecimals) {
    const auto value = static_cast<float>(number);
    if (number >= 1'000'000'000)
        return FloatToString(value / 1e9f, maxDecimals) + 'B';
    if (number >= 1'000'000)
        return FloatToString(value / 1e6f, maxDecimals) + 'M';
    if (number >= 1000)
        return FloatToString(value / 1e3f, maxDecimals) + 'K';
    return std::to_string(number);
}

enum class Precision { TwoDecimals, ThreeDigits };

// Works on the digit string: 123456 has six digits, so unit is 1 and whole is 3, which gives
// "123.45k" with two decimals and "123k" with three digits. The sign is taken off first because it
// would count as a digit.
std::string AmountText(const BigInt& number, Precision precision) {
    if (number < 0)
        return '-' + AmountText(-number, precision);

    const std::string digits = number.ToString();
    // Past the last symbol the whole part simply grows.
    const std::size_t unit = std::min((digits.size() - 1) / 3, UnitSymbol.size());
    if (unit == 0)
        return digits;

    const std::size_t whole = digits.size() - 3 * unit;
    // The inner min keeps the unsigned subtraction from wrapping when the whole part has more than
    // three digits, past the last symbol. A unit of 1 or more leaves at least three digits after
    // the whole part, enough for the decimals.
    const std::size_t decimals = precision == Precision::TwoDecimals ? 2 : 3 - std::min<std::size_t>(whole, 3);
    std::string text = digits.substr(0, whole);
    if (decimals > 0)
        text.append(1, '.').append(digits, whole, decimals);
    return text + UnitSymbol[unit - 1];
}

bool NeedsUnit(const BIorF& number) {
    return std::abs(number.f) >= 1000;
}

} // namespace

std::string IntToString(std::int64_t number) {
    return CountText(number, 2);
}

std::string IntToString2(std::int64_t number) {
    return CountText(number, 1);
}

std::string BigIntegerToString02(const BigInt& number) {
    return AmountText(number, Precision::TwoDecimals);
}

std::string BigIntegerToString3(const BigInt& number) {
    return AmountText(number, Precision::ThreeDigits);
}

// The number of decimals falls as the whole part grows: 2 below 10, 1 from 10, none from 100.
std::string BIorFToString3(const BIorF& number) {
    if (NeedsUnit(number))
        return BigIntegerToString3(number.bi());
    if (number.f >= 100)
        return FloatToString(number.f, 0);
    return FloatToString(number.f, number.f >= 10 ? 1 : 2);
}

std::string BIorFToString3WithoutFloat(const BIorF& number) {
    if (NeedsUnit(number))
        return BigIntegerToString3(number.bi());
    return number.f > 0 && number.f < 1 ? "1" : FloatToString(number.f, 0);
}

// Rounds to a whole number of the smallest decimal place, then puts the point back into its
// digits. `maxDecimals` must not be negative.
std::string FloatToString(float value, int maxDecimals) {
    // ScaleDecimal needs a finite value: the text of an infinity or NaN has no exponent to read.
    if (!std::isfinite(value))
        return std::to_string(value);

    const BigInt scaled = ScaleDecimal(std::abs(value), maxDecimals, Rounding::HalfAwayFromZero);
    const auto decimals = static_cast<std::size_t>(maxDecimals);
    std::string text = scaled.ToString();
    // Pads so that a digit stands before the point: 0.05 with two decimals is scaled to 5, becomes
    // "005" and then "0.05".
    if (text.size() <= decimals)
        text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, 1, '.');
    // The point stops the search, so the zeros of a whole number such as 100 are kept even when
    // there are no decimals.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A negative value that rounds to zero shows as "0", not "-0".
    return value < 0 && scaled != 0 ? '-' + text : text;
}

std::string FloatToString(float value) {
    return fmt::format("{:.7g}", value);
}

} // namespace Orbek::IntStringUtility
