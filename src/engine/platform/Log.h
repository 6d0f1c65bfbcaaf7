#pragma once

#include "engine/base/Signal.h"

#include <fmt/core.h>

#include <string_view>

namespace Orbek {

enum class LogLevel { Info, Warning, Error, Fatal };

/// The game's one log. Where the lines go is up to those who listen: the log file, the console, the remote log.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Emitted for every line. A line written by a listener is not passed on, so a listener cannot feed itself.
Signal<LogLevel, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fatal(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Fatal, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
} // namespace Orbek
