#pragma once

#include "engine/base/Service.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Orbek {

/// A duration in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A reading of the wall clock in the device's time zone.
using DateTime = std::chrono::local_time<TimeSpan>;
using UtcTime = std::chrono::sys_time<TimeSpan>;

/// The device's clock and calendar, or a virtual one in UTC that moves only when told to.
class Clock : public Service<Clock> {
public:
    explicit Clock(std::optional<DateTime> virtualStart) : virtualNow(virtualStart) {}

    static DateTime Now();
    static UtcTime UtcNow();
    /// Local time minus UTC.
    static std::chrono::seconds UtcOffset();
    /// For measuring spans: how long the clock has run, which a change of the calendar does not touch. A virtual clock
    /// counts only its moves forward.
    static TimeSpan Uptime();

    /// Moves a virtual clock, in either direction; the real one cannot be moved.
    void Advance(TimeSpan span);

private:
    std::optional<DateTime> virtualNow;
    TimeSpan virtualUptime{};
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
};

inline std::chrono::year_month_day DateOf(DateTime time) {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

/// "2026-03-10T12:00:00", followed by seven digits of the second when it has a fraction.
std::string FormatDateTime(DateTime time);
/// Reads what `FormatDateTime` writes.
std::optional<DateTime> ParseDateTime(std::string_view text);
/// Reads the form of an HTTP Date header: "Tue, 10 Mar 2026 12:00:00 GMT", or with a zone such as "+08:00".
std::optional<UtcTime> ParseHttpDate(std::string_view text);

} // namespace Orbek
