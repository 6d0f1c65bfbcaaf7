/*
 * Answers time queries from one clock service, which follows either the system or a virtual
 * calendar, and turns times into text and back. Local time is UTC plus the zone offset, so Now
 * needs no branch of its own for a virtual clock. Both parsers go through one helper, which
 * refuses text with anything left over.
 */
#include "engine/platform/Clock.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <sstream>

namespace Orbek {
namespace {

std::optional<TimeSpan> ParseSinceEpoch(std::string_view text, const char* format) {
    // Years of more than four digits would overflow the tick count; the formats admit none.
    std::istringstream stream{std::string(text)};
    // Day and month names are then matched in English, whatever global locale the program has set.
    stream.imbue(std::locale::classic());
    date::sys_time<TimeSpan> time;
    stream >> date::parse(format, time);
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof())
        return std::nullopt;
    return time.time_since_epoch();
}

} // namespace

DateTime Clock::Now() {
    return DateTime(UtcNow().time_since_epoch() + UtcOffset());
}

UtcTime Clock::UtcNow() {
    if (const auto& now = Get().virtualNow)
        return UtcTime(now->time_since_epoch());
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

std::chrono::seconds Clock::UtcOffset() {
    if (Get().virtualNow)
        return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

TimeSpan Clock::Uptime() {
    const Clock& clock = Get();
    if (clock.virtualNow)
        return clock.virtualUptime;
    return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - clock.realStart);
}

void Clock::Advance(TimeSpan span) {
    if (!virtualNow)
        return;
    *virtualNow += span;
    // Advancing by -5 s turns the calendar back but adds zero here, so the uptime never runs
    // backwards.
    virtualUptime += std::max(span, TimeSpan::zero());
}

std::string FormatDateTime(DateTime time) {
    const std::chrono::year_month_day day = DateOf(time);
    const std::chrono::hh_mm_ss clock(time - std::chrono::local_days(day));
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(day.year()),
                                   static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                                   clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    // Half a second is 5,000,000 ticks and gives ".5000000"; a whole second gets no fraction.
    if (clock.subseconds().count() != 0)
        text += fmt::format(".{:07}", clock.subseconds().count());
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const auto span = ParseSinceEpoch(text, "%4Y-%m-%dT%T");
    return span ? std::optional(DateTime(*span)) : std::nullopt;
}

std::optional<UtcTime> ParseHttpDate(std::string_view text) {
    // The first format that uses up the whole text wins, and its zone is subtracted: "Tue, 10 Mar
    // 2026 12:00:00 GMT+08:00" fails the first for its leftover "+08:00", and the second gives
    // 04:00 UTC.
    for (const char* format : {"%a, %d %b %4Y %T GMT", "%a, %d %b %4Y %T GMT%Ez", "%a, %d %b %4Y %T %Ez",
                               "%a, %d %b %4Y %T GMT%z", "%a, %d %b %4Y %T %z"})
        if (const auto span = ParseSinceEpoch(text, format))
            return UtcTime(*span);
    return std::nullopt;
}

} // namespace Orbek
