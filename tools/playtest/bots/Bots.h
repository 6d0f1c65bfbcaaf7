#pragma once

#include "engine/Engine.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orbek {

/// How long a bot goes on. One that plays like a person counts minutes of play, and the monkey its actions.
struct BotLimits {
    /// Each bot has a default of its own.
    std::optional<double> minutes;
    int actions = 10'000;
};

/// A way to play the game unattended, chosen with `--bot`.
struct Bot {
    std::string_view name;
    /// Prints its report and gives the program's exit code.
    int (*play)(const EngineOptions& options, const BotLimits& limits);
};

/// Null for an unknown name.
const Bot* FindBot(std::string_view name);
/// For the help text.
std::string BotNames();

/// Gives the program's exit code. Without a data directory in the options the bot gets one that is thrown away.
int RunBot(const Bot& bot, EngineOptions options, const BotLimits& limits);

} // namespace Orbek
