#pragma once

#include "engine/Engine.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Orbek {

/// The options of a program that runs the game. It knows the game's own; a tool adds its further ones.
class CommandLine {
public:
    /// Takes an option's value; false when the value is not acceptable.
    using Reader = std::function<bool(const std::string& value)>;

    CommandLine(std::string program, std::string purpose);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    void Add(std::string name, std::string valueName, std::string help, Reader read);

    /// Parses the arguments and calls `run`, and gives the program's exit code. Help and version are answered here, and
    /// a bad argument or a `StartupError` becomes one line on standard error.
    int Run(std::span<char*> arguments, const std::function<int()>& run);

    /// Starts out with the shipped assets and settings; the data directory stays empty unless one was named.
    EngineOptions options;
    bool sizeWasGiven = false;
    /// Told of a `StartupError` once its line is printed, to say it where standard error is not seen.
    std::function<void(const std::string& problem)> alsoShow;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        Reader read;
    };

    void PrintHelp() const;

    std::string program;
    std::string purpose;
    std::vector<Option> known;
};

/// Reads "750x1334".
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

} // namespace Orbek
