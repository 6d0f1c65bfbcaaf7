#pragma once

#include "core/util/BIorF.h"

#include <cstdint>
#include <string>

/// Short texts for counts and amounts.
namespace Orbek::IntStringUtility {

/// A count with the suffix K, M or B and two decimals at most, rounded: "1.23K", "2M".
std::string IntToString(std::int64_t number);
/// The same with one decimal at most: "1.2K".
std::string IntToString2(std::int64_t number);

/// An amount with the suffix k, m, b, t, A to Z and exactly two decimals, cut off: "999", "123.45k".
std::string BigIntegerToString02(const BigInt& number);
/// The same with three significant digits: "12.3k", "123k".
std::string BigIntegerToString3(const BigInt& number);

/// Three significant digits at any size: "0.5", "48.2", "1.23k".
std::string BIorFToString3(const BIorF& number);
/// The same without decimals below 1000; what is left of a sliver of health shows as "1".
std::string BIorFToString3WithoutFloat(const BIorF& number);

/// `value` with at most `maxDecimals` decimals, halves rounded away from zero and trailing zeros dropped.
std::string FloatToString(float value, int maxDecimals);
/// With the seven significant digits that a float holds: 1.3, not 1.3000001.
std::string FloatToString(float value);

} // namespace Orbek::IntStringUtility
