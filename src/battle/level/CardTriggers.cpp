/*
 * Counts attacks and seconds down to card actions. Each trigger draws its count when added and
 * again after firing.
 */
#include "battle/level/CardTriggers.h"

#include "engine/platform/Random.h"

#include <algorithm>

namespace Orbek {

void CardTriggers::AddAttackTrigger(std::vector<int> unitIds, Range attacks, Action action) {
    atkExecutor.push_back({.range = attacks, .action = std::move(action), .unitIds = std::move(unitIds)});
    // Unarmed, the trigger would fire at the first count.
    atkExecutor.back().Arm();
}

void CardTriggers::AddTimerTrigger(Range seconds, Action action) {
    timeExecutor.push_back({.range = seconds, .action = std::move(action), .unitIds = {}});
    timeExecutor.back().Arm();
}

void CardTriggers::CountAttack(int unitId) {
    for (Trigger& trigger : atkExecutor)
        if (trigger.unitIds.empty() || std::ranges::count(trigger.unitIds, unitId) > 0)
            trigger.CountDown(1);
}

void CardTriggers::Advance(float seconds) {
    for (Trigger& trigger : timeExecutor)
        trigger.CountDown(seconds);
}

void CardTriggers::Trigger::Arm() {
    left = static_cast<float>(Random::Range(range.first, range.second));
}

void CardTriggers::Trigger::CountDown(float amount) {
    left -= amount;
    if (left > 0)
        return;
    // Runs while the list is being walked, so an action must not add triggers to that same list.
    // One call fires at most once, and any overshoot is dropped by the new draw.
    action();
    Arm();
}

} // namespace Orbek
