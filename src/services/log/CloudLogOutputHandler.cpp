/*
 * Turns log lines and analytics points into GET requests whose whole content is in the query
 * string. OnCreate reads the address parts that Upload later joins, and OnActivate subscribes to
 * the log for as long as the component is active. Both kinds of entry go through Upload, which
 * adds the fields common to them and passes the address to the request budget.
 */
#include "services/log/CloudLogOutputHandler.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Version.h"

#include <boost/stacktrace.hpp>

#include <array>

namespace Orbek {
namespace {

using LogType = CloudLogOutputHandler::LogType;

// Indexed by the level's value, so the table has to keep the order of LogLevel: value 1 gives
// Warning.
LogType TypeOf(LogLevel level) {
    constexpr std::array types{LogType::Log, LogType::Warning, LogType::Error, LogType::Exception};
    return types[static_cast<std::size_t>(level)];
}

// Follows the order of LogType, which is not that of the levels: Log is 3 here and 0 there.
std::string_view NameOf(LogType type) {
    constexpr std::array names{"Error", "Assert", "Warning", "Log", "Exception"};
    return names[static_cast<std::size_t>(type)];
}

/// The functions that led to the log line, briefly: the whole line has to fit in a web address.
std::string CallerNames() {
    constexpr std::size_t OwnFrames = 2;
    constexpr std::size_t Frames = 10;
    // A name ends at its parameter list or after 80 characters, so ten frames add at most 810 with
    // their line breaks.
    constexpr std::size_t NameLength = 80;
    std::string names;
    for (const auto& frame : boost::stacktrace::stacktrace(OwnFrames, Frames))
        if (const std::string name = frame.name(); !name.empty())
            names += name.substr(0, std::min(name.find('('), NameLength)) + '\n';
    return names;
}

} // namespace

void CloudLogOutputHandler::OnCreate() {
    gameProgressId = Random::Uuid();
    project = Deployment::Text("project");
    logstore = Deployment::Text("logstore");
    serviceAddr = Deployment::Text("serviceAddr");
    SoleComponent::OnCreate();
}

void CloudLogOutputHandler::OnActivate() {
    Log::Written().Connect(WhileActive(), [this](LogLevel level, std::string_view message) {
        // Asked before the stack is walked, which would be wasted work for a line that is dropped.
        if (IsAccepting())
            HandleLog(message, CallerNames(), TypeOf(level));
    });
}

void CloudLogOutputHandler::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
    Upload("ConsoleLog", {{"Level", NameOf(type)},
                          {"Message", logString},
                          {"Stack_Trace", stackTrace},
                          {"Device_Model", Device::Model()}});
}

void CloudLogOutputHandler::PointLog(std::string_view pointType, std::string_view pointValue) {
    Upload("PointLog", {{"UserId", userId}, {"PointType", pointType}, {"PointValue", pointValue}});
}

void CloudLogOutputHandler::Upload(std::string_view logType, std::initializer_list<Field> fields) {
    if (!IsAccepting())
        return;
    std::string url = fmt::format("http://{}.{}/logstores/{}/track?APIVersion=0.6.0", project, serviceAddr, logstore);
    // Only values are escaped, so keys must be plain.
    const auto append = [&url](std::string_view key, std::string_view value) {
        url += fmt::format("&{}={}", key, Http::Escape(value));
    };
    append("GameProgressId", gameProgressId);
    append("LogType", logType);
    for (const auto& [key, value] : fields)
        append(key, value);
    // Whole hours, cut toward zero: an offset of 5:30 is sent as 5.
    append("Timezone", std::to_string(std::chrono::duration_cast<std::chrono::hours>(Clock::UtcOffset()).count()));
    append("Region", Device::RegionName());
    append("OS", Device::OperatingSystem());
    append("AppVersion", ApplicationVersion());
    requests.Send({.url = std::move(url)});
}

} // namespace Orbek
