#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

class CrashReportProvider;

/// Starts the crash-report service as the launcher scene is created.
class CrashReportStarter : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    CrashReportProvider* provider = nullptr;
};

} // namespace Orbek
