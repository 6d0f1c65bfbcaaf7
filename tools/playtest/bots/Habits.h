#pragma once

namespace Orbek {

/// How briskly a bot spends its food in battle.
struct Habits {
    /// The seconds that it only watches at the start of a run.
    double firstPurchaseAfter;
    double secondsPerPurchase;
};

/// The player by whom the game is paced.
inline constexpr Habits Keen{0, 0.5};
/// Somebody who is still reading the screen, and taps now and then.
inline constexpr Habits Beginner{8, 4};
inline constexpr Habits Onlooker{1e9, 1e9};

} // namespace Orbek
