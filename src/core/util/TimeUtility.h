#pragma once

#include "engine/platform/Clock.h"

#include <cstdint>

namespace Orbek {

/// Stands for "never" in the profile.
inline constexpr DateTime MinDateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

/// The clock of the daily resets.
namespace TimeUtility {

/// Network time minus the device's, in ticks of 100 nanoseconds; 0 until a time server has answered.
inline std::int64_t local2NetDeltaTicks = 0;

inline DateTime GetNetDataTime(DateTime dateTime) {
    return dateTime + TimeSpan(local2NetDeltaTicks);
}

inline DateTime GetNetNow() {
    return GetNetDataTime(Clock::Now());
}

/// The device's clock in whole seconds since 1970, UTC.
inline std::int64_t GetCurrentTimeStamp() {
    return std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count();
}

} // namespace TimeUtility
} // namespace Orbek
