/*
 * Keeps the table of bots and runs one of them by its entry. Each entry pairs a name with a
 * function that takes the engine options and the limits and returns an exit code. `RunBot`
 * supplies a data directory if none was named.
 */
#include "playtest/bots/Bots.h"

#include "playtest/Playtest.h"
#include "playtest/ScratchDirectory.h"
#include "playtest/bots/Monkey.h"
#include "playtest/bots/Pacing.h"
#include "playtest/bots/PlayerBot.h"

#include <fmt/core.h>

#include <array>

namespace Orbek {
namespace {

int PrintRuns(const EngineOptions& options, double minutes, const Habits& habits) {
    Playtest game(options);
    PlayerBot bot(game, habits);
    // Checked only between runs, so the last one may go past the limit.
    while (bot.SecondsPlayed() < minutes * 60) {
        fmt::print("{}\n", Describe(bot.PlayNextRun()));
        // Shows each run as it ends, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    return game.ErrorCount() == 0 ? 0 : 1;
}

// Binds the habits and the default minutes at compile time, which gives the function the signature
// that the table needs.
template <const Habits& habits, int DefaultMinutes>
int PrintRuns(const EngineOptions& options, const BotLimits& limits) {
    return PrintRuns(options, limits.minutes.value_or(DefaultMinutes), habits);
}

constexpr std::array Bots{
    Bot{"player", PrintRuns<Keen, 60>},
    Bot{"beginner", PrintRuns<Beginner, 20>},
    Bot{"pacing", MeasurePacing},
    Bot{"monkey", RunMonkey},
};

} // namespace

const Bot* FindBot(std::string_view name) {
    const auto bot = std::ranges::find(Bots, name, &Bot::name);
    return bot == Bots.end() ? nullptr : &*bot;
}

std::string BotNames() {
    std::string names;
    for (const Bot& bot : Bots)
        names.append(names.empty() ? "" : ", ").append(bot.name);
    return names;
}

int RunBot(const Bot& bot, EngineOptions options, const BotLimits& limits) {
    // Declared outside the `try`, so the folder outlives the bot's game. A directory named by the
    // caller is not removed.
    std::optional<ScratchDirectory> scratch;
    if (options.dataDirectory.empty())
        options.dataDirectory = scratch.emplace().Path();
    try {
        return bot.play(options, limits);
    } catch (const PlaytestError& error) {
        fmt::print(stderr, "the {} bot is stuck: {}\n", bot.name, error.what());
        return 1;
    }
}

} // namespace Orbek
