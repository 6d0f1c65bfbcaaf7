#pragma once

#include <functional>
#include <vector>

namespace Orbek {

/// Sets off the active card skills of a run, each after a number of attacks or of seconds that is drawn anew every
/// time.
class CardTriggers {
public:
    using Action = std::function<void()>;
    /// The least inclusive and the most exclusive.
    using Range = std::pair<int, int>;

    /// Counts the attacks of the given unit kinds; of every kind when none is given.
    void AddAttackTrigger(std::vector<int> unitIds, Range attacks, Action action);
    void AddTimerTrigger(Range seconds, Action action);

    void CountAttack(int unitId);
    void Advance(float seconds);

private:
    struct Trigger {
        Range range;
        Action action;
        /// Attacks or seconds.
        float left = 0;
        std::vector<int> unitIds;

        void Arm();
        void CountDown(float amount);
    };

    std::vector<Trigger> atkExecutor;
    std::vector<Trigger> timeExecutor;
};

} // namespace Orbek
