/*
 * Checks the arithmetic of BIorF, which shows a float in f and the exact whole part through bi(),
 * and the functions that shorten numbers for display. The arithmetic cases cross the limit of a
 * float, about 3.4e38, in both directions. The text cases pin down suffixes, cut digits and
 * rounding.
 */
#include "core/util/BIorF.h"
#include "core/util/IntStringUtility.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <limits>

namespace Orbek {
namespace {

using namespace IntStringUtility;

constexpr float Infinity = std::numeric_limits<float>::infinity();

BigInt TenTo(unsigned exponent) {
    return BigInt::Pow(10, exponent);
}

TEST(BIorFTest, KeepsTheWholePartExactly) {
    EXPECT_EQ(BIorF(2.9f).bi(), 2);
    EXPECT_EQ(BIorF(-2.9f).bi(), -2);
    // 16'777'217 is 2^24 + 1, the first whole number that a float cannot hold, so the result
    // cannot have passed through one.
    EXPECT_EQ(BIorF(16'777'217).bi(), 16'777'217);
    EXPECT_EQ((-BIorF(TenTo(30) + 1)).bi(), -TenTo(30) - 1);
    EXPECT_EQ(BIorF(0x1p100f).bi(), BigInt::Pow(2, 100));
    EXPECT_EQ(BIorF(TenTo(39)).f, Infinity);
    EXPECT_EQ(BIorF(-TenTo(39)).f, -Infinity);
}

TEST(BIorFTest, GoesOnExactlyWhereAFloatOverflowsAndComesBack) {
    const BIorF large(3e38f);
    const BIorF sum = large + large;
    EXPECT_EQ(sum.f, Infinity);
    EXPECT_EQ(sum.bi(), large.bi() * 2);
    EXPECT_EQ((sum - large).f, 3e38f);
    // Infinity minus infinity would be NaN, so the difference has to come from the exact values.
    EXPECT_EQ((sum - sum).f, 0);
    // 1.5 x 3e38 is past the float range, so the factor counts as 15000 ten-thousandths,
    // multiplied before the division.
    EXPECT_EQ((BIorF(1.5f) * large).bi(), large.bi() * 15000 / 10000);
}

TEST(BIorFTest, ScalesABigAmountWithFourDecimalPlaces) {
    const BIorF big(TenTo(50));
    // The factor is cut after four places, not rounded: 1/3 counts as 3333 and 0.00009, which is
    // 0.9 ten-thousandths, as 0.
    const std::pair<float, int> cases[] = {{1.5f, 15000}, {1.22f, 12200}, {1.0f / 3, 3333},
                                           {0.00009f, 0}, {0, 0},         {-2, -20000}};
    for (const auto& [factor, tenThousandths] : cases) {
        EXPECT_EQ((big * BIorF(factor)).bi(), TenTo(46) * tenThousandths) << factor;
        EXPECT_EQ((BIorF(factor) * big).bi(), TenTo(46) * tenThousandths) << factor;
    }
    EXPECT_EQ((big * big).bi(), TenTo(100));
}

TEST(BIorFTest, DividesBigAmounts) {
    const BIorF big(TenTo(50));
    EXPECT_EQ((big / BIorF(TenTo(50) * 3)).f, 0.3333f);
    EXPECT_EQ((big / BIorF(TenTo(55))).f, 0);
    EXPECT_EQ((BIorF(TenTo(53)) / big).f, 1000);
    // The exact quotient is 1000.5, and its fraction is dropped. The small quotient 1/3 above
    // keeps four places.
    EXPECT_EQ((BIorF(TenTo(49) * 10005) / big).f, 1000);
    // The divisor is infinite as a float, which would give 0 instead of 0.5.
    EXPECT_EQ((BIorF(3e38f) / BIorF(BIorF(3e38f).bi() * 2)).f, 0.5f);
    EXPECT_EQ((big / BIorF(0.5f)).bi(), TenTo(50) * 2);
    // Division by zero gives 0, neither infinity nor an exception.
    EXPECT_EQ((big / BIorF(0)).f, 0);
}

TEST(BIorFTest, ConversionsSaturate) {
    EXPECT_EQ(static_cast<int>(BIorF(-7.9f)), -7);
    // 3e9 is above the largest int, 2'147'483'647. A plain cast of such a float is undefined in
    // C++.
    EXPECT_EQ(static_cast<int>(BIorF(3e9f)), std::numeric_limits<int>::max());
    EXPECT_EQ(static_cast<std::int64_t>(BIorF(3e9f)), 3'000'000'000);
    EXPECT_EQ(static_cast<std::int64_t>(BIorF(-1e30f)), std::numeric_limits<std::int64_t>::min());
}

TEST(BIorFTest, ResultsInTheFloatRangeTakeNoHeapMemory) {
    std::vector<BIorF> results(1000);
    // The vector is allocated before the first reading and keeps the results alive, so memory held
    // by any of them would show in the second.
    const auto before = mallinfo2().uordblks;
    for (BIorF& result : results)
        result = -(BIorF(1e30f) * BIorF(1.22f) + BIorF(5) - BIorF(1e20f)) / BIorF(3);
    EXPECT_EQ(mallinfo2().uordblks, before);
}

TEST(NumberTextTest, ShortensEveryKindOfNumber) {
    // The families differ in more than their suffixes. IntToString rounds, so 999'999 becomes
    // 1000K without moving on to M, while BigIntegerToString02 cuts 123.456 to 123.45k. Z is the
    // last suffix of BigIntegerToString3, so 10^93 grows to 1000Z. BIorFToString3WithoutFloat
    // turns 0.2 into 1, so a small amount does not look like none.
    const std::pair<std::string, const char*> cases[] = {
        {IntToString(999), "999"},
        {IntToString(1234), "1.23K"},
        {IntToString(1500), "1.5K"},
        {IntToString(999'999), "1000K"},
        {IntToString(2'000'000), "2M"},
        {IntToString(30'000'000'000), "30B"},
        {IntToString2(1234), "1.2K"},
        {IntToString2(3000), "3K"},
        {BigIntegerToString02(999), "999"},
        {BigIntegerToString02(5000), "5.00k"},
        {BigIntegerToString02(123'456), "123.45k"},
        {BigIntegerToString02(TenTo(15)), "1.00A"},
        {BigIntegerToString3(7), "7"},
        {BigIntegerToString3(12'399), "12.3k"},
        {BigIntegerToString3(100'000), "100k"},
        {BigIntegerToString3(1'234'567), "1.23m"},
        {BigIntegerToString3(TenTo(92)), "100Z"},
        {BigIntegerToString3(TenTo(93)), "1000Z"},
        {BIorFToString3(BIorF(0.5f)), "0.5"},
        {BIorFToString3(BIorF(48.24f)), "48.2"},
        {BIorFToString3(BIorF(120.4f)), "120"},
        {BIorFToString3(BIorF(1000)), "1.00k"},
        {BIorFToString3WithoutFloat(BIorF(0.2f)), "1"},
        {BIorFToString3WithoutFloat(BIorF(0)), "0"},
        {BIorFToString3WithoutFloat(BIorF(12.6f)), "13"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(NumberTextTest, RoundsHalvesAwayFromZero) {
    // 1.005 has no exact binary form and lies slightly below the half, so plain formatting would
    // give 1.00.
    EXPECT_EQ(IntToString(1005), "1.01K");
    EXPECT_EQ(IntToString2(1250), "1.3K");
    EXPECT_EQ(FloatToString(2.5f, 0), "3");
    EXPECT_EQ(FloatToString(-0.125f, 2), "-0.13");
    // A value that rounds to zero loses its minus sign and its decimals.
    EXPECT_EQ(FloatToString(-0.001f, 2), "0");
}

} // namespace
} // namespace Orbek
