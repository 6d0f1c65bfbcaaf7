/*
 * Does the BIorF work that a float cannot, mostly in whole BigInt numbers. The inline operators
 * come here when their float result is not finite, or when a divisor is beyond the float range.
 */
#include "core/util/BIorF.h"

#include "core/util/Decimal.h"

#include <algorithm>
#include <limits>

namespace Orbek {
namespace {

/// Fractions that meet a big amount are fixed-point numbers with four decimal places.
constexpr int FixedDecimals = 4;
constexpr std::int64_t FixedOne = 10'000;
constexpr std::int64_t LargestFixedQuotient = 1000 * FixedOne;

// A factor of 1.5 counts as 15000, and multiplying before dividing by 10000 keeps the half.
BIorF Scale(const BIorF& amount, float factor) {
    return BIorF(amount.bi() * ScaleDecimal(factor, FixedDecimals, Rounding::TowardZero) / FixedOne);
}

} // namespace

BIorF::BIorF(const BigInt& value) : f(value.ToFloat()) {
    // Infinity is tested first, as Truncate needs a finite number. 16777217 becomes 16777216 as a
    // float, so it is also kept exactly.
    if (std::isinf(f) || BigInt::Truncate(f) != value)
        exact = std::make_shared<const BigInt>(value);
}

BIorF::operator int() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(bi().ToInt64(), Limits::min(), Limits::max()));
}

float BIorF::NearestFinite(float value) {
    return std::isnan(value) ? 0 : std::copysign(std::numeric_limits<float>::max(), value);
}

BIorF BIorF::BigSum(const BIorF& left, const BIorF& right) {
    return BIorF(left.bi() + right.bi());
}

BIorF BIorF::BigProduct(const BIorF& left, const BIorF& right) {
    if (std::isinf(left.f) && std::isinf(right.f))
        return BIorF(left.bi() * right.bi());
    return std::abs(left.f) < std::abs(right.f) ? Scale(right, left.f) : Scale(left, right.f);
}

BIorF BIorF::BigQuotient(const BIorF& left, const BIorF& right) {
    if (right.f == 0)
        return {};
    if (std::isfinite(left.f) && std::isfinite(right.f))
        return BIorF(BigInt::Truncate(static_cast<double>(left.f) / right.f));

    const BigInt divisor = right.bi();
    // A divisor such as 0.25 has no whole part, so the amount is multiplied by 4 instead.
    if (divisor == 0)
        return left * BIorF(1 / right.f);

    // A quotient of 2.5 is 25000 here and keeps its fraction; above 1000 only the whole part is
    // returned.
    const BigInt fixed = FixedOne * left.bi() / divisor;
    if (fixed > LargestFixedQuotient || fixed < -LargestFixedQuotient)
        return BIorF(left.bi() / divisor);
    return BIorF(fixed.ToFloat() / FixedOne);
}

} // namespace Orbek
