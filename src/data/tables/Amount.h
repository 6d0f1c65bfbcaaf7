#pragma once

namespace Orbek {

/// The type of a column that says how much of something there is: a price, a reward, a count, a size, a speed, a
/// duration. Below zero such a number means nothing and would turn a price into a gift, so the bake and the game's
/// table load both refuse a row that holds one (see RowCodec.h). Otherwise it reads as the plain number.
///
/// A column of a plain number may go below zero: an id with -1 for none, a code, an offset, a priority, an exponent,
/// or the value of an effect, which may lower what it touches.
template <class Number>
class Amount {
public:
    constexpr Amount() = default;
    constexpr Amount(Number number) : value(number) {}

    constexpr operator Number() const { return value; }

private:
    Number value{};
};

} // namespace Orbek
