#pragma once

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/scene/Time.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace Orbek {

/// A running engine over the baked assets, on a virtual clock and with a data directory of its own.
class EngineTest : public testing::Test {
protected:
    static EngineOptions Options(const std::filesystem::path& dataDirectory) {
        return {.assetRoot = Files::ExecutableDirectory(),
                .dataDirectory = dataDirectory,
                .virtualStart = ParseDateTime("2026-03-10T12:00:00")};
    }

    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i)
            engine.Tick();
    }
    void Wait(float seconds) { Tick(static_cast<int>(std::lround(seconds * Time::TicksPerSecond))); }

    TempDirectory folder;
    LogCapture log;
    Engine engine{Options(folder.Path())};
};

} // namespace Orbek
