/*
 * Times the heavy battle's tick and compares it with a bare Box2D step and with a battle of twice
 * the size. Every round builds fresh battles and offers each batch's time to a BestTimes that
 * lives through all rounds. The figures are then ratios of those times, so the limits depend less
 * on the machine.
 */
#include "BareWorld.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "HeavyBattle.h"
#include "Stopwatch.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Orbek {
namespace {

constexpr int Rounds = 5;
constexpr int Batches = 60;
constexpr int TicksPerBatch = 30;

/// Every round plays the very same battle, so a batch's best time is the one that the machine disturbed least.
class BestTimes {
public:
    // Infinity lets the first offer of each batch win. A batch that was never offered would make
    // the whole result infinite.
    BestTimes() { seconds.fill(std::numeric_limits<double>::infinity()); }

    void Offer(int batch, double time) { seconds[batch] = std::min(seconds[batch], time); }
    double MicrosecondsPerTick() const {
        // Adds up the best batches and spreads them over 60 * 30 = 1800 ticks: 0.9 seconds in all
        // would be 500 microseconds a tick.
        return std::accumulate(seconds.begin(), seconds.end(), 0.0) * 1e6 / (Batches * TicksPerBatch);
    }

private:
    std::array<double, Batches> seconds{};
};

void TimeTicks(int copies, BestTimes& times) {
    HeavyBattle battle(copies);
    for (int batch = 0; batch < Batches; ++batch) {
        times.Offer(batch, ProcessorSecondsFor([&] {
                        for (int tick = 0; tick < TicksPerBatch; ++tick)
                            battle.GetPlaytest().Tick();
                    }));
    }
    battle.RequireFullStrength();
}

/// Gives the average number of units that had their target in reach.
double TimeBareSteps(BestTimes& times) {
    HeavyBattle battle;
    BareWorld bare(battle);
    double attackers = 0;
    for (int batch = 0; batch < Batches; ++batch) {
        // The bodies start where the fighters stand before the batch, since the wishes recorded
        // next begin from there. Only Replay runs under the stopwatch.
        bare.CatchUp();
        for (int tick = 0; tick < TicksPerBatch; ++tick) {
            battle.GetPlaytest().Tick();
            bare.Record();
        }
        times.Offer(batch, ProcessorSecondsFor([&] { bare.Replay(); }));
        attackers += static_cast<double>(std::ranges::count_if(
            battle.Units(), [](const EntityUnitLogicBase* unit) { return HeavyBattle::HasTargetInReach(*unit); }));
    }
    return attackers / Batches;
}

} // namespace

void MeasureBattleTick(Figures& figures) {
    BestTimes bare;
    BestTimes single;
    BestTimes doubled;
    double attackers = 0;
    for (int round = 0; round < Rounds; ++round) {
        attackers = TimeBareSteps(bare);
        TimeTicks(1, single);
        TimeTicks(2, doubled);
    }
    const double tick = single.MicrosecondsPerTick();
    figures.AtLeast("fighters with their target in reach, of 90", attackers, 45);
    Figures::Note("a bare Box2D step of the 150 bodies, microseconds", bare.MicrosecondsPerTick());
    Figures::Note("a tick, microseconds", tick);
    figures.AtMost("a tick, in bare steps", tick / bare.MicrosecondsPerTick(), 4);
    figures.AtMost("a tick with twice the bodies, in ticks", doubled.MicrosecondsPerTick() / tick, 2.5);
}

} // namespace Orbek
