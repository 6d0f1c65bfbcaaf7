#pragma once

#include <string_view>

namespace Orbek {

/// The service behind `CrashReportStarter`.
class CrashReportProvider {
public:
    virtual ~CrashReportProvider() = default;

    virtual void SetDebugMode(bool enabled) = 0;
    virtual void Init(std::string_view appId) = 0;
    /// From now on an unhandled exception or a fatal signal leaves a report. The process still ends as a failure.
    virtual void EnableExceptionHandler() = 0;
    /// A line that goes with any later report.
    virtual void PrintLog(std::string_view line) = 0;
};

} // namespace Orbek
