/*
 * Turns a command line into either a bake or a publish and the outcome into an exit code. `main`
 * picks the mode by the first argument and hands the rest on. A bake collects its problems in the
 * result, which are printed together afterwards, while an exception from either mode ends up in
 * `main` as a single line.
 */
#include "bake/Baker.h"
#include "bake/Publisher.h"
#include "engine/base/ParseNumber.h"

#include <fmt/core.h>

#include <optional>
#include <span>

using namespace Orbek::Bake;

namespace {

constexpr std::string_view Usage = R"(usage: orbek-bake [--lenient] [--code DIR]... CONTENT_DIR OUT_DIR
       orbek-bake --publish OUT_DIR SITE_DIR VERSION URL
  --lenient   a reference to something that does not exist is only a warning
  --code DIR  a folder of the baker's own sources; when they change, everything is baked again
  --publish   writes a baked tree to SITE_DIR as resource version VERSION, for a web server that serves it at URL
)";

/// Warnings would otherwise bury a compiler's errors in the same build log.
constexpr size_t MaxWarningsShown = 8;

// Options and folders may come in any order. Nothing comes back for an unknown option or for a
// number of folders other than two.
std::optional<BakeOptions> ParseArguments(std::span<char*> arguments) {
    BakeOptions options;
    std::vector<std::string_view> folders;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--lenient")
            options.lenient = true;
        else if (argument == "--code" && i + 1 < arguments.size())
            options.codeFolders.emplace_back(arguments[++i]);
        else if (argument.starts_with('-'))
            return std::nullopt;
        else
            folders.push_back(argument);
    }
    if (folders.size() != 2)
        return std::nullopt;
    options.contentFolder = folders[0];
    options.outputFolder = folders[1];
    return options;
}

void Report(const Diagnostics& diagnostics, const std::filesystem::path& contentFolder) {
    const auto print = [&](std::string_view severity, const Diagnostic& diagnostic) {
        fmt::print(stderr, "{}:{}: {}: {}\n", (contentFolder / diagnostic.where.file).string(), diagnostic.where.line,
                   severity, diagnostic.reason);
    };
    for (const Diagnostic& error : diagnostics.Errors())
        print("error", error);
    size_t shown = 0;
    for (const Diagnostic& warning : diagnostics.Warnings()) {
        // With 8 warnings all are shown and no summary follows. With 20, the ninth pass prints the
        // total of 20 and stops.
        if (shown++ == MaxWarningsShown) {
            fmt::print(stderr, "{} warnings in all; bake without --lenient to list them\n",
                       diagnostics.Warnings().size());
            break;
        }
        print("warning", warning);
    }
}

int ShowUsage() {
    fmt::print(stderr, "{}", Usage);
    return 2;
}

// The exit code is 2 for a wrong command line, 1 when the bake found errors, and 0 otherwise;
// warnings alone do not fail it.
int RunBake(std::span<char*> arguments) {
    const auto options = ParseArguments(arguments);
    if (!options)
        return ShowUsage();
    const BakeResult result = BakeContent(*options);
    Report(result.diagnostics, options->contentFolder);
    return result.diagnostics.Errors().empty() ? 0 : 1;
}

int RunPublish(std::span<char*> arguments) {
    // The `--publish` word is already cut off here, so the version is the third of four. A missing
    // argument and a version that is not a whole number both lead to the usage text.
    const auto version = arguments.size() == 4 ? Orbek::ParseNumber<int>(arguments[2]) : std::nullopt;
    if (!version)
        return ShowUsage();
    Publish({.bakedFolder = arguments[0], .siteFolder = arguments[1], .version = *version, .url = arguments[3]});
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto arguments = std::span(argv, argc).subspan(1);
    try {
        const bool publishes = !arguments.empty() && std::string_view(arguments[0]) == "--publish";
        return publishes ? RunPublish(arguments.subspan(1)) : RunBake(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbek-bake: {}\n", error.what());
        return 1;
    }
}
