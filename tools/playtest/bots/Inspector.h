#pragma once

#include "engine/base/Lifetime.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Orbek {

class Playtest;

/// The game is in a state that no play should lead to.
class GameFault : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Knows what must hold however the game is played. Its checks throw `GameFault`.
class Inspector {
public:
    explicit Inspector(Playtest& playtest);

    /// No error line, no currency spent below zero, no form open twice, and no battle standing still unless a popup is
    /// the reason.
    void Check();
    /// Taps its way to the battle tab, as a player would, and expects nothing to be left over there.
    void WalkHome();

private:
    void CheckCurrencies();
    void CheckTimeRuns();

    Playtest& playtest;
    std::string firstError;
    std::array<double, 5> lastAmounts{};
    bool amountsKnown = false;
    LifetimeSource listening;
};

} // namespace Orbek
