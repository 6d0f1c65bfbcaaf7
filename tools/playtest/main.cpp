/*
 * Starts the game without a window, either to answer commands from standard input or to let a bot
 * play. The options are registered first and fill in local variables, from which the final
 * callback chooses the mode.
 */
#include "app/CommandLine.h"
#include "engine/base/ParseNumber.h"
#include "engine/platform/CloseSignals.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "playtest/bots/Bots.h"

#include <unistd.h>

#include <iostream>

namespace Orbek {
namespace {

/// Being told to stop is taken as the end of the input, so that the game still shuts down and saves.
void EndInputOnSignals() {
    // Closing the descriptor makes further reads fail, so getline ends the loop and the game is
    // destroyed on the normal way out.
    CatchCloseSignals([](int) { close(STDIN_FILENO); });
}

int AnswerCommands(const EngineOptions& options) {
    EndInputOnSignals();
    Playtest playtest(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const Answer answer = ExecuteCommand(playtest, line);
        // The flush of endl hands over each answer at once, as the other side may wait for it
        // before sending more. A failed write ends the session like a quit.
        if (!(std::cout << answer.json << std::endl) || answer.quit)
            break;
    }
    return 0;
}

} // namespace
} // namespace Orbek

int main(int argc, char** argv) {
    using namespace Orbek;
    CommandLine commandLine("orbek-playtest", "Runs the game without a window and answers one command a line.");
    EngineOptions& options = commandLine.options;
    commandLine.Add("--seed", "N", "the seed of the random numbers", [&](const std::string& value) {
        const auto seed = ParseNumber<std::uint64_t>(value);
        // The zero is only a filler, since a value that does not parse is refused by the next
        // line.
        options.seed = seed.value_or(0);
        return seed.has_value();
    });
    commandLine.Add(
        "--now", "TIME", "when the virtual clock starts, as 2026-03-10T12:00:00",
        [&](const std::string& value) { return (options.virtualStart = ParseDateTime(value)).has_value(); });
    const Bot* bot = nullptr;
    BotLimits limits;
    commandLine.Add("--bot", "NAME", "play unattended instead: " + BotNames(),
                    [&](const std::string& value) { return (bot = FindBot(value)) != nullptr; });
    // An empty optional compares less than any number, so text that does not parse is refused
    // along with zero and negative values.
    commandLine.Add("--minutes", "N", "how long the bot plays",
                    [&](const std::string& value) { return (limits.minutes = ParseNumber<double>(value)) > 0.0; });
    commandLine.Add("--actions", "N", "how many things the monkey does", [&](const std::string& value) {
        return (limits.actions = ParseNumber<int>(value).value_or(0)) > 0;
    });
    // The callback reads the bot when it is called, after the options have been able to set it;
    // without one, commands are answered.
    return commandLine.Run({argv, argv + argc},
                           [&] { return bot ? RunBot(*bot, options, limits) : AnswerCommands(options); });
}
