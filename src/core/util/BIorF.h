#pragma once

#include "core/util/BigInt.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace Orbek {

/// An amount that may outgrow a float: coins, food, health, damage, prices.
///
/// It computes in `f` while a float holds the result, inline and without allocating, and in the exact integer `bi()`
/// beyond that. Compare amounts by `f`.
class BIorF {
public:
    /// The amount as a float, infinite when only `bi()` can hold it. To change it, assign a whole new `BIorF`.
    float f = 0;

    BIorF() = default;
    /// An infinite value is taken as the largest float, and a NaN as 0.
    explicit BIorF(float value) : f(std::isfinite(value) ? value : NearestFinite(value)) {}
    explicit BIorF(int value) : f(static_cast<float>(value)) {
        if (static_cast<std::int64_t>(f) != value)
            exact = std::make_shared<const BigInt>(value);
    }
    explicit BIorF(const BigInt& value);

    /// The whole part, exactly.
    BigInt bi() const { return exact ? *exact : BigInt::Truncate(f); }

    /// Both conversions take the whole part and saturate.
    explicit operator std::int64_t() const { return bi().ToInt64(); }
    explicit operator int() const;

    friend BIorF operator-(const BIorF& value) { return value.exact ? BIorF(-*value.exact) : BIorF(-value.f); }

    friend BIorF operator+(const BIorF& left, const BIorF& right) {
        const float sum = left.f + right.f;
        return std::isfinite(sum) ? BIorF(sum) : BigSum(left, right);
    }

    friend BIorF operator-(const BIorF& left, const BIorF& right) {
        const float difference = left.f - right.f;
        return std::isfinite(difference) ? BIorF(difference) : BigSum(left, -right);
    }

    /// Beyond the float range the smaller operand counts with four decimal places.
    friend BIorF operator*(const BIorF& left, const BIorF& right) {
        const float product = left.f * right.f;
        return std::isfinite(product) ? BIorF(product) : BigProduct(left, right);
    }

    /// Beyond the float range a quotient up to 1000 keeps four decimal places. Dividing by zero gives zero.
    friend BIorF operator/(const BIorF& left, const BIorF& right) {
        const float quotient = left.f / right.f;
        return std::isfinite(quotient) && std::isfinite(right.f) ? BIorF(quotient) : BigQuotient(left, right);
    }

    BIorF& operator+=(const BIorF& other) { return *this = *this + other; }
    BIorF& operator-=(const BIorF& other) { return *this = *this - other; }
    BIorF& operator*=(const BIorF& other) { return *this = *this * other; }

private:
    static float NearestFinite(float value);
    static BIorF BigSum(const BIorF& left, const BIorF& right);
    static BIorF BigProduct(const BIorF& left, const BIorF& right);
    static BIorF BigQuotient(const BIorF& left, const BIorF& right);

    /// Set only when truncating `f` would not give the whole part.
    std::shared_ptr<const BigInt> exact;
};

} // namespace Orbek
