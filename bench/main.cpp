/*
 * Runs the benchmarks named on the command line, or all of them when none is named. All names are
 * checked before the first one starts. One Figures object goes through every benchmark, and its
 * verdict becomes the exit code: 0 if all limits held, 1 for a miss or an exception, 2 for an
 * unknown name.
 */
#include "Benchmarks.h"
#include "Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Orbek {
namespace {

struct Benchmark {
    std::string_view name;
    void (*measure)(Figures&);
};

// The bot comes first: its peak memory is that of the whole program so far.
constexpr std::array Benchmarks{
    Benchmark{"bot", MeasureBotPlay},     Benchmark{"script", MeasureScriptedPlay},
    Benchmark{"tick", MeasureBattleTick}, Benchmark{"frame", MeasureBattleFrame},
    Benchmark{"start", MeasureStartUp},
};

int Run(const std::vector<std::string_view>& names) {
    const auto isKnown = [](std::string_view name) { return std::ranges::count(Benchmarks, name, &Benchmark::name); };
    if (!std::ranges::all_of(names, isKnown)) {
        fmt::print(stderr, "usage: orbek-bench");
        for (const Benchmark& benchmark : Benchmarks)
            fmt::print(stderr, " [{}]", benchmark.name);
        fmt::print(stderr, "\n");
        return 2;
    }

    Figures figures;
    for (const Benchmark& benchmark : Benchmarks) {
        // The table sets the order, not the arguments, and a name given twice still runs once.
        if (names.empty() || std::ranges::count(names, benchmark.name)) {
            fmt::print("{}\n", benchmark.name);
            // Shows the heading before a long measurement, even when the output goes to a pipe.
            std::fflush(stdout);
            benchmark.measure(figures);
        }
    }
    return figures.AllHold() ? 0 : 1;
}

} // namespace
} // namespace Orbek

int main(int argc, char** argv) {
    try {
        return Orbek::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbek-bench: {}\n", error.what());
        return 1;
    }
}
