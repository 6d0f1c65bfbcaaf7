#include "engine/platform/LogFile.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

#include <array>

namespace Orbek {

LogFile::LogFile(std::filesystem::path path) : file(std::move(path)) {
    Log::Written().Connect(listening.Get(), [this](LogLevel level, std::string_view message) {
        constexpr std::array names{"info", "warning", "error", "fatal"};
        const char* name = names[static_cast<std::size_t>(level)];
        const bool kept = file.AppendLine(fmt::format("{} {}: {}", FormatDateTime(Clock::Now()), name, message));
        // Not fmt::print, which throws when standard error leads to the very disk that is full.
        if (level >= LogLevel::Warning || !kept)
            std::fputs(fmt::format("orbek: {}: {}\n", name, message).c_str(), stderr);
        if (level >= LogLevel::Error)
            ++errorCount;
    });
}

} // namespace Orbek
