/*
 * Reads a program's options into EngineOptions and then runs it, turning failures into messages
 * and exit codes. The constructor registers the shared options through Add, each with a reader
 * that stores its value and tells whether it was valid. Run looks up each argument in that list,
 * and PrintHelp prints the same list, so an added option appears in both. Options must be added
 * before Run is called.
 */
#include "app/CommandLine.h"

#include "app/Game.h"
#include "engine/base/ParseNumber.h"
#include "engine/platform/StartupError.h"
#include "engine/platform/Version.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

constexpr int Failure = 1;
constexpr int BadUsage = 2;
constexpr int SmallestSide = 120;
constexpr int LargestSide = 8192;

} // namespace

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    // A side that is no number becomes 0 and so fails the range check below, which spares a check
    // of its own.
    const glm::ivec2 size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                          ParseNumber<int>(text.substr(cross + 1)).value_or(0));
    // The size passes only if clamping changes neither side. "100x200" would become 120 by 200, so
    // it is refused and not quietly enlarged.
    return glm::clamp(size, SmallestSide, LargestSide) == size ? std::optional(size) : std::nullopt;
}

// The readers hold `this` and write to this very object. In a copy they would still point to the
// first one.
CommandLine::CommandLine(std::string program, std::string purpose)
    : options(Game::ShippedOptions()), program(std::move(program)), purpose(std::move(purpose)) {
    Add("--data-dir", "DIR", "where the save, the settings and the logs are kept", [this](const std::string& value) {
        options.dataDirectory = value;
        return !value.empty();
    });
    Add("--config", "FILE", "a JSON object that overrides deployment settings", [this](const std::string& value) {
        options.settingOverrides = value;
        return !value.empty();
    });
    Add("--size", "WxH", "the size of the screen in pixels", [this](const std::string& value) {
        const auto size = ParseScreenSize(value);
        // An invalid size leaves the shipped one in place. The assignment in the return below both
        // notes whether a size was given and reports it to Run.
        options.screenSize = size.value_or(options.screenSize);
        return sizeWasGiven = size.has_value();
    });
}

void CommandLine::Add(std::string name, std::string valueName, std::string help, Reader read) {
    known.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

// Arguments are read from left to right and the first problem ends the reading, before `run` is
// called. `--help` and `--version` also end it with 0, whatever follows them. When an option is
// repeated, its reader runs again and the later value replaces the earlier.
int CommandLine::Run(std::span<char*> arguments, const std::function<int()>& run) {
    const auto refuse = [this](const std::string& problem) {
        fmt::print(stderr, "{0}: {1} (see {0} --help)\n", program, problem);
        return BadUsage;
    };
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        if (name == "--help") {
            PrintHelp();
            return 0;
        }
        if (name == "--version") {
            fmt::print("{} {}\n", program, ApplicationVersion());
            return 0;
        }
        const auto option = std::ranges::find(known, name, &Option::name);
        if (option == known.end())
            return refuse(fmt::format("unknown option '{}'", name));
        // Steps on to the value, and the loop's own increment then passes it: with `--size
        // 800x600`, `i` goes from 1 to 2 here and to 3 after. A name at the very end has no value
        // and is refused.
        if (++i == arguments.size())
            return refuse(fmt::format("{} needs {}", name, option->valueName));
        if (!option->read(arguments[i]))
            return refuse(fmt::format("'{}' is not a valid {} for {}", arguments[i], option->valueName, name));
    }
    try {
        // Only a StartupError becomes a message and the code 1. Any other exception goes on to the
        // caller.
        return run();
    } catch (const StartupError& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        if (alsoShow)
            alsoShow(error.what());
        return Failure;
    }
}

void CommandLine::PrintHelp() const {
    fmt::print("Usage: {} [OPTION]...\n{}\n\n", program, purpose);
    const auto line = [](std::string_view usage, std::string_view help) { fmt::print("  {:<18}{}\n", usage, help); };
    for (const Option& option : known)
        line(option.name + ' ' + option.valueName, option.help);
    line("--help", "this text");
    line("--version", "the version of the game");
}

} // namespace Orbek
