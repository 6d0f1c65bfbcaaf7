/*
 * Asks a web server for the time and keeps its difference from the device's clock in TimeUtility.
 * IServerTime sends the request, waits for the answer and converts its Date header through
 * GMT2Local.
 */
#include "services/time/NetUtility.h"

#include "core/util/TimeUtility.h"
#include "engine/net/Http.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Log.h"

namespace Orbek {
namespace {

std::string TimeServer(std::size_t index) {
    const auto servers = Deployment::TextList("timeServers");
    return index < servers.size() ? servers[index] : "";
}

} // namespace

std::string NetUtility::netUrl() {
    return TimeServer(0);
}

std::string NetUtility::netUr2() {
    return TimeServer(1);
}

Routine NetUtility::IServerTime(std::string url) {
    if (url.empty())
        co_return;
    std::optional<HttpResponse> answer;
    // Declared after the answer that the callback refers to, so it is destroyed first.
    const LifetimeSource waiting;
    Http::Send(waiting.Get(), {.url = url}, [&answer](HttpResponse response) { answer = std::move(response); });
    const Until answered{[&answer] { return answer.has_value(); }};
    co_await answered;
    if (!answer->Succeeded())
        co_return;

    const std::string& date = answer->headers["date"];
    // A server at 12:00:05 against a device at 12:00:00 stores five seconds, in ticks.
    if (date.empty())
        Log::Info("DATE is null");
    else if (const DateTime parsed = GMT2Local(date); parsed != MinDateTime)
        TimeUtility::local2NetDeltaTicks = (parsed - Clock::Now()).count();
}

DateTime NetUtility::GMT2Local(std::string_view gmt) {
    // An HTTP date is in universal time: 12:00 GMT becomes 20:00 at an offset of eight hours.
    // Other text is tried as a plain date and is not shifted.
    if (const auto universal = ParseHttpDate(gmt))
        return DateTime(universal->time_since_epoch() + Clock::UtcOffset());
    return ParseDateTime(gmt).value_or(MinDateTime);
}

void NetUtility::OnDestroy() {
    TimeUtility::local2NetDeltaTicks = 0;
}

} // namespace Orbek
