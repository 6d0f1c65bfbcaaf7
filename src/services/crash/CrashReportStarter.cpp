/*
 * Looks up the crash-report provider named in the properties and, on creation, sets it up and
 * turns its handlers on.
 */
#include "services/crash/CrashReportStarter.h"

#include "engine/platform/Deployment.h"
#include "engine/platform/Log.h"
#include "engine/scene/Properties.h"
#include "services/crash/CrashReportProvider.h"

namespace Orbek {

void CrashReportStarter::Configure(const Properties& properties) {
    provider = properties.FindComponent<CrashReportProvider>("provider");
}

void CrashReportStarter::OnCreate() {
    // Debug mode is settled first because Init may already print lines.
    provider->SetDebugMode(false);
    provider->Init(Deployment::Text("crashReportAppId"));
    provider->EnableExceptionHandler();

    constexpr std::string_view Announcement = "Crash reports are on.";
    provider->PrintLog(Announcement);
    Log::Write(LogLevel::Info, Announcement);
}

} // namespace Orbek
