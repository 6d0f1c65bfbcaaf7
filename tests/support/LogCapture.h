/*
 * Listens to the log and sorts messages as they arrive. Every message goes into `lines`; a warning
 * is also kept in `warnings`, and whatever is neither warning nor info in `errors`.
 */
#pragma once

#include "engine/platform/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Orbek {

/// Keeps the lines logged while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::Written().Connect(listening.Get(), [this](LogLevel level, std::string_view message) {
            lines.emplace_back(message);
            if (level == LogLevel::Warning)
                warnings.emplace_back(message);
            else if (level != LogLevel::Info)
                errors.emplace_back(message);
        });
    }

    bool Contains(std::string_view part) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    // Declared last and so destroyed first: the connection ends before the lists that it fills.
    LifetimeSource listening;
};

} // namespace Orbek
