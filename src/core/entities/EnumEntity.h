#pragma once

namespace Orbek {

/// The rows of the Entity table that the code names; fighters and their shots come from the Unit and Enemy tables.
enum class EnumEntity {
    None = 0,
    DeathRay = 300001,
    Inferno = 300002,
    DeadUnit = 400001,
    CoinDrop = 400005,
    CriticalStrike = 400006,
    KnockBack = 400008,
};

} // namespace Orbek
