#include "bake/Baker.h"

#include <fmt/core.h>

#include <optional>
#include <span>

using namespace Orbek::Bake;

namespace {

constexpr std::string_view Usage = R"(usage: orbek-bake [--lenient] [--code DIR]... CONTENT_DIR OUT_DIR
  --lenient   a reference to something that does not exist is only a warning
  --code DIR  a folder of the baker's own sources; when they change, everything is baked again
)";

/// Warnings would otherwise bury a compiler's errors in the same build log.
constexpr size_t MaxWarningsShown = 8;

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
        if (shown++ == MaxWarningsShown) {
            fmt::print(stderr, "{} warnings in all; bake without --lenient to list them\n",
                       diagnostics.Warnings().size());
            break;
        }
        print("warning", warning);
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ParseArguments(std::span(argv, argc).subspan(1));
    if (!options) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    try {
        const BakeResult result = BakeContent(*options);
        Report(result.diagnostics, options->contentFolder);
        return result.diagnostics.Errors().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbek-bake: {}\n", error.what());
        return 1;
    }
}
