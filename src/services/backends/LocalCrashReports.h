#pragma once

#include "engine/scene/Component.h"
#include "services/crash/CrashReportProvider.h"

#include <memory>
#include <string>

namespace Orbek {

/// Leaves the report of a crash, with its stack trace, in the data directory. The one before it is kept as well.
class LocalCrashReports : public Component, public CrashReportProvider {
public:
    static constexpr const char* ReportFile = "crash.txt";

    LocalCrashReports();
    ~LocalCrashReports() override;

    void SetDebugMode(bool enabled) override { debugMode = enabled; }
    void Init(std::string_view appId) override;
    void EnableExceptionHandler() override;
    void PrintLog(std::string_view line) override;

protected:
    void OnDestroy() override;

private:
    class Handlers;

    std::string preamble;
    bool debugMode = false;
    std::unique_ptr<Handlers> handlers;
};

} // namespace Orbek
