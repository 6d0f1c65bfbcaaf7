#pragma once

#include <limits>
#include <type_traits>

namespace Orbek {

/// How low an amount column may go.
enum class Least {
    Zero,
    /// For an amount that the game divides by or waits for, where zero would stall it: a unit that never attacks, a
    /// dungeon level whose last enemy never comes.
    AboveZero,
};

/// The type of a column that says how much of something there is: a price, a reward, a count, a size, a speed, a
/// duration. Below zero such a number means nothing and would turn a price into a gift, so the bake and the game's
/// table load both refuse a row that holds one (see RowCodec.h), as they refuse one below `least` or above `most`.
/// Otherwise it reads as the plain number.
///
/// A column of a plain number may go below zero: an id with -1 for none, a code, an offset, a priority, an exponent,
/// or the value of an effect, which may lower what it touches.
template <class Number, Least least = Least::Zero, int most = std::numeric_limits<int>::max()>
class Amount {
    static_assert(std::is_integral_v<Number> || most == std::numeric_limits<int>::max(),
                  "Only an amount of whole numbers has a most.");

public:
    constexpr Amount() = default;
    constexpr Amount(Number number) : value(number) {}

    constexpr operator Number() const { return value; }

private:
    Number value{};
};

/// An amount that must be above zero.
template <class Number>
using Positive = Amount<Number, Least::AboveZero>;

} // namespace Orbek
