#pragma once

#include "core/forms/UIFormParams.h"
#include "engine/platform/Clock.h"

namespace Orbek::RunAnalytics {

/// Also counts the run in the profile.
void ReportStart(const UIBattlingParam& firstLevel);
void ReportEnd(const UIBattlingParam& lastLevel, DateTime startTime);

} // namespace Orbek::RunAnalytics
