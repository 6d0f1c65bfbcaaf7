/*
 * Turns a run report into one line of aligned columns, with the helpers supplying the words and
 * units that depend on the kind of run.
 */
#include "playtest/bots/RunReport.h"

#include <fmt/format.h>

namespace Orbek {
namespace {

// Fractions of a second are cut off, and hours are not wrapped into days: 3725.9 gives 1:02:05.
std::string ClockText(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string_view NameOf(LevelType type) {
    return type == LevelType::MainLine ? "episode" : type == LevelType::Dungeon ? "dungeon" : "boss";
}

std::string_view OutcomeOf(const RunReport& run) {
    // The order matters: a stand-off is named only if the run was not cleared, and lost is what
    // remains.
    return run.cleared ? "cleared" : run.standOff ? "stand-off" : "lost";
}

std::string RewardsOf(const RunReport& run) {
    if (run.type == LevelType::MainLine)
        return fmt::format("{:.0f} coins", run.coins);
    return fmt::format("{} gems {} bottles", run.gems, run.redBottles);
}

} // namespace

std::string Describe(const RunReport& run) {
    return fmt::format("{}  {:7} {:2}  level {:2} {:9}  took {:3.0f} s  longest level {:3.0f} s  {:>20}  {}",
                       ClockText(run.endedAt), NameOf(run.type), run.episode, run.level, OutcomeOf(run), run.duration,
                       run.longestLevel, RewardsOf(run), fmt::join(run.kinds, ","));
}

} // namespace Orbek
