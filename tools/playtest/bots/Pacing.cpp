/*
 * Measures how the game unfolds by letting bots play several seeds and reducing their reports to
 * one number per figure and seed. For each seed, PlaySeed collects one run each from two kinds of
 * player and a long series from a third, which goes on until HasSeenEverything holds or the time
 * is up. The entries of Figures read only these finished reports, so the table is made after all
 * play has ended, and a new figure needs just another entry.
 */
#include "playtest/bots/Pacing.h"

#include "playtest/Playtest.h"
#include "playtest/ScratchDirectory.h"
#include "playtest/bots/PlayerBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

namespace Orbek {
namespace {

constexpr int Seeds = 5;
constexpr double DefaultMinutes = 8 * 60;
/// The figures about the whole game are taken up to the end of this episode.
constexpr int LastPacedEpisode = 5;
// Infinity sorts behind every reached value, so with two of five seeds unreached the median is
// still a real number; with three it prints as inf.
constexpr double Never = std::numeric_limits<double>::infinity();

using Runs = std::vector<RunReport>;
using Run = const RunReport&;

/// What the three kinds of player made of one seed.
struct Playthrough {
    RunReport onlooker;
    RunReport beginner;
    Runs runs;
};
using Play = const Playthrough&;

// Each call plays in a folder of its own, declared before the game so that it is destroyed after
// it. The condition is tested after the run, so the result holds at least one report, which
// PlaySeed, LongestLevel and the first-run figures rely on. The limit is looked at only between
// runs, so the last run may go past it.
Runs PlayUntil(EngineOptions options, const Habits& habits, double minutes, bool (*done)(const Runs&)) {
    const ScratchDirectory folder;
    options.dataDirectory = folder.Path();
    Playtest game(options);
    PlayerBot bot(game, habits);
    Runs runs;
    do
        runs.push_back(bot.PlayNextRun());
    while (!done(runs) && bot.SecondsPlayed() < minutes * 60);
    return runs;
}

auto Clears(LevelType type, int episode) {
    return [=](Run run) { return run.type == type && run.episode == episode && run.cleared; };
}

auto HasKinds(std::size_t count) {
    return [=](Run run) { return run.kinds.size() >= count; };
}

// The milestones that figures look up in the long series. The second unit kind needs no test of
// its own, as a run with five kinds also passes HasKinds(2).
bool HasSeenEverything(const Runs& runs) {
    const auto any = [&](auto test) { return std::ranges::any_of(runs, test); };
    return any(Clears(LevelType::MainLine, LastPacedEpisode)) && any(Clears(LevelType::Dungeon, 1)) &&
           any(Clears(LevelType::Boss, 1)) && any(HasKinds(5));
}

Playthrough PlaySeed(const EngineOptions& options, double minutes) {
    const auto once = [](const Runs&) { return true; };
    return {PlayUntil(options, Onlooker, minutes, once).front(), PlayUntil(options, Beginner, minutes, once).front(),
            PlayUntil(options, Keen, minutes, HasSeenEverything)};
}

/// Up to the run that clears the last paced episode.
auto PacedRuns(Play play) {
    const auto last = std::ranges::find_if(play.runs, Clears(LevelType::MainLine, LastPacedEpisode));
    // The clearing run belongs to the range, hence the step past it. The end must not be stepped
    // past, so without such a run the range is the whole series.
    return std::ranges::subrange(play.runs.begin(), last == play.runs.end() ? last : last + 1);
}

double RunsUntil(Play play, auto test) {
    const auto run = std::ranges::find_if(play.runs, test);
    // Counts from one: a match at index 2 is the third run.
    return run == play.runs.end() ? Never : static_cast<double>(run - play.runs.begin() + 1);
}

double MinutesUntil(Play play, auto test) {
    const auto run = std::ranges::find_if(play.runs, test);
    return run == play.runs.end() ? Never : run->endedAt / 60;
}

/// The episode that the player has reached when a run first passes the test.
double EpisodeAt(Play play, auto test) {
    int episode = 1;
    for (Run run : play.runs) {
        if (test(run))
            return episode;
        // Raised only after the test, so the run that clears episode 2 still belongs to episode 2.
        // Lost runs and events add 0; after clears of episodes 1 and 2, a dungeon win gives 3.
        episode += run.type == LevelType::MainLine && run.cleared;
    }
    return Never;
}

double LevelsWonOnFirstEntry(Play play, LevelType type) {
    const auto run = std::ranges::find(play.runs, type, &RunReport::type);
    // A run lost on level 4 has won 3 levels, one cleared on level 4 has won 4. Zero also stands
    // for an event that was not entered.
    return run == play.runs.end() ? 0 : run->level - !run->cleared;
}

// The run that sets a new best is counted before the reset: runs lost on levels 4, 3 and 6 of one
// episode give 2. A tail of runs without a new best counts too.
double MostRunsToANewBest(Play play) {
    std::pair best{0, 0};
    int runs = 0;
    int most = 0;
    for (Run run : PacedRuns(play)) {
        if (run.type != LevelType::MainLine)
            continue;
        most = std::max(most, ++runs);
        // Pairs compare by episode first, then by level; the added one ranks clearing a level
        // above losing on it.
        if (const std::pair reached{run.episode, run.level + run.cleared}; reached > best) {
            best = reached;
            runs = 0;
        }
    }
    return most;
}

double LongestLevel(Play play) {
    return std::max({std::ranges::max(PacedRuns(play), {}, &RunReport::longestLevel).longestLevel,
                     play.onlooker.longestLevel, play.beginner.longestLevel});
}

double StandOffs(Play play) {
    return static_cast<double>(std::ranges::count_if(play.runs, &RunReport::standOff));
}

struct Figure {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table cannot capture, and those that read an
    // int need the explicit double as return type.
    double (*measure)(Play);
};

using enum LevelType;
constexpr Figure Figures[]{
    {"seconds to the first kill, buying nothing", [](Play p) { return p.onlooker.firstKill.value_or(Never); }},
    {"level on which a run without purchases is lost", [](Play p) -> double { return p.onlooker.level; }},
    {"level of a beginner's first run", [](Play p) -> double { return p.beginner.level; }},
    {"first run: level", [](Play p) -> double { return p.runs.front().level; }},
    {"first run: seconds", [](Play p) { return p.runs.front().duration; }},
    {"first run: workshop levels paid for", [](Play p) -> double { return p.runs.front().workshopLevels; }},
    {"run with the second unit kind", [](Play p) { return RunsUntil(p, HasKinds(2)); }},
    {"minutes to clear episode 1", [](Play p) { return MinutesUntil(p, Clears(MainLine, 1)); }},
    {"minutes to clear episode 5", [](Play p) { return MinutesUntil(p, Clears(MainLine, LastPacedEpisode)); }},
    {"most runs from one best level to the next", MostRunsToANewBest},
    {"levels won on the first dungeon entry", [](Play p) { return LevelsWonOnFirstEntry(p, Dungeon); }},
    {"levels won on the first boss entry", [](Play p) { return LevelsWonOnFirstEntry(p, Boss); }},
    {"episode during which dungeon tier 1 falls", [](Play p) { return EpisodeAt(p, Clears(Dungeon, 1)); }},
    {"episode during which boss tier 1 falls", [](Play p) { return EpisodeAt(p, Clears(Boss, 1)); }},
    {"seconds of the longest level", LongestLevel},
    {"stand-offs", StandOffs},
    {"episode with the first run of five kinds", [](Play p) { return EpisodeAt(p, HasKinds(5)); }},
};

} // namespace

int MeasurePacing(const EngineOptions& options, const BotLimits& limits) {
    std::vector<Playthrough> plays;
    for (EngineOptions seeded = options; plays.size() < Seeds; ++seeded.seed)
        plays.push_back(PlaySeed(seeded, limits.minutes.value_or(DefaultMinutes)));

    fmt::print("| figure | median | each seed |\n|---|---|---|\n");
    for (const Figure& figure : Figures) {
        std::array<double, Seeds> values{};
        std::ranges::transform(plays, values.begin(), figure.measure);
        // Joined before the sort, so this column keeps the order of the seeds: 7 3 9 4 5 is
        // printed as it is, with the median 5.
        const std::string each = fmt::format("{:.0f}", fmt::join(values, " "));
        std::ranges::sort(values);
        fmt::print("| {} | {:.0f} | {} |\n", figure.name, values[Seeds / 2], each);
    }
    return 0;
}

} // namespace Orbek
