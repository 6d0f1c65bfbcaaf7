#pragma once

#include "engine/platform/Log.h"

#include <array>

namespace Orbek {

/// Counts the lines of the log since the framework started.
class Debugger {
public:
    Debugger() {
        Log::Written().Connect(listening.Get(), [this](LogLevel level, std::string_view) { ++counts[Index(level)]; });
    }

    int LineCount(LogLevel level) const { return counts[Index(level)]; }

private:
    static std::size_t Index(LogLevel level) { return static_cast<std::size_t>(level); }

    std::array<int, static_cast<std::size_t>(LogLevel::Fatal) + 1> counts{};
    LifetimeSource listening;
};

} // namespace Orbek
