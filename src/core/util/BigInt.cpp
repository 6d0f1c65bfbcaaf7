/*
 * Does arithmetic on integers of any size with Boost. The arithmetic operators widen their
 * operands, compute there and pass the result through the Wide constructor, which goes back to 64
 * bits whenever the value fits. So wide is set only for values outside that range, and the
 * conversions and the comparison rely on it.
 */
#include "core/util/BigInt.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbek {
namespace {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using Limits = std::numeric_limits<std::int64_t>;

} // namespace

struct BigInt::Wide {
    Integer value;
};

BigInt::BigInt(Wide value) {
    if (value.value >= Limits::min() && value.value <= Limits::max())
        narrow = value.value.convert_to<std::int64_t>();
    else
        wide = std::make_shared<const Wide>(std::move(value));
}

BigInt::Wide BigInt::Widen() const {
    return wide ? *wide : Wide{narrow};
}

BigInt BigInt::Truncate(double value) {
    // The cast is defined only while the whole part fits 64 bits. The lowest such value, -2^63,
    // takes the slow path and is narrowed by the constructor.
    if (std::abs(value) < 0x1p63)
        return static_cast<std::int64_t>(value);
    return BigInt(Wide{Integer(value)});
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    // A lone minus sign leaves nothing and is refused, as is a plus sign; -0 gives 0 and 007 gives
    // 7.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;

    // Digit by digit, because the library's own parser takes a leading zero for octal.
    Integer value;
    for (const char digit : text)
        value = value * 10 + (digit - '0');
    return BigInt(Wide{negative ? -value : value});
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    return BigInt(Wide{boost::multiprecision::pow(base.Widen().value, exponent)});
}

std::string BigInt::ToString() const {
    return wide ? wide->value.str() : std::to_string(narrow);
}

float BigInt::ToFloat() const {
    if (!wide)
        return static_cast<float>(narrow);
    static const Integer LargestFloat(std::numeric_limits<float>::max());
    // Checked beforehand, since a double beyond the float range has no defined conversion to
    // float.
    if (abs(wide->value) > LargestFloat)
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(wide->value.sign()));
    return static_cast<float>(wide->value.convert_to<double>());
}

std::int64_t BigInt::ToInt64() const {
    if (!wide)
        return narrow;
    // A wide value lies outside 64 bits, so its sign alone tells which end it passed.
    return wide->value < 0 ? Limits::min() : Limits::max();
}

BigInt operator-(const BigInt& value) {
    // Widened first because the negative of -2^63 does not fit 64 bits.
    return BigInt(BigInt::Wide{-value.Widen().value});
}

BigInt operator+(const BigInt& left, const BigInt& right) {
    return BigInt(BigInt::Wide{left.Widen().value + right.Widen().value});
}

BigInt operator-(const BigInt& left, const BigInt& right) {
    return BigInt(BigInt::Wide{left.Widen().value - right.Widen().value});
}

BigInt operator*(const BigInt& left, const BigInt& right) {
    return BigInt(BigInt::Wide{left.Widen().value * right.Widen().value});
}

BigInt operator/(const BigInt& left, const BigInt& right) {
    return BigInt(BigInt::Wide{left.Widen().value / right.Widen().value});
}

std::strong_ordering operator<=>(const BigInt& left, const BigInt& right) {
    if (!left.wide && !right.wide)
        return left.narrow <=> right.narrow;
    // The library's compare gives a negative, zero or positive int, which the comparison with 0
    // turns into an ordering.
    return left.Widen().value.compare(right.Widen().value) <=> 0;
}

} // namespace Orbek
