#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orbek {

/// An immutable signed integer of any size. Values that fit 64 bits live inline and never allocate.
class BigInt {
public:
    BigInt() = default;
    BigInt(std::int64_t value) : narrow(value) {}

    /// The whole part of a finite number.
    static BigInt Truncate(double value);
    /// Decimal digits with an optional minus sign; nothing for any other text.
    static std::optional<BigInt> Parse(std::string_view text);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    std::string ToString() const;
    /// Infinite beyond the float range.
    float ToFloat() const;
    /// Saturates.
    std::int64_t ToInt64() const;

    friend BigInt operator-(const BigInt& value);
    friend BigInt operator+(const BigInt& left, const BigInt& right);
    friend BigInt operator-(const BigInt& left, const BigInt& right);
    friend BigInt operator*(const BigInt& left, const BigInt& right);
    /// Truncates toward zero. `right` must not be zero.
    friend BigInt operator/(const BigInt& left, const BigInt& right);
    friend std::strong_ordering operator<=>(const BigInt& left, const BigInt& right);
    friend bool operator==(const BigInt& left, const BigInt& right) { return std::is_eq(left <=> right); }

private:
    struct Wide;

    explicit BigInt(Wide value);
    Wide Widen() const;

    std::int64_t narrow = 0;
    /// Holds the value instead of `narrow` when 64 bits are too few.
    std::shared_ptr<const Wide> wide;
};

} // namespace Orbek
