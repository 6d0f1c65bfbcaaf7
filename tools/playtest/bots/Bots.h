#pragma once

#include "engine/Engine.h"

#include <string>
#include <string_view>

namespace Orbek {

/// A way to play the game unattended, chosen with `--bot`.
struct Bot {
    std::string_view name;
    /// Of play, unless `--minutes` says otherwise.
    double defaultMinutes;
    /// Prints its report and gives the program's exit code.
    int (*play)(const EngineOptions& options, double minutes);
};

/// Null for an unknown name.
const Bot* FindBot(std::string_view name);
/// For the help text.
std::string BotNames();

/// Gives the program's exit code. Without a data directory in the options the bot gets one that is thrown away.
int RunBot(const Bot& bot, EngineOptions options, double minutes);

} // namespace Orbek
