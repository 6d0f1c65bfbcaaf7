#pragma once

// clang-format off
#define ORBEK_ENTITIES(X) \
    X(DeathRay, 300001) \
    X(Inferno, 300002) \
    X(DeadUnit, 400001) \
    X(CoinDrop, 400005) \
    X(CriticalStrike, 400006) \
    X(KnockBack, 400008)
// clang-format on

namespace Orbek {

/// The rows of the Entity table that the code names; fighters and their shots come from the Unit and Enemy tables.
enum class EnumEntity {
    None = 0,
#define ORBEK_ENUMERATOR(name, number) name = number,
    ORBEK_ENTITIES(ORBEK_ENUMERATOR)
#undef ORBEK_ENUMERATOR
};

/// Every one of them, None aside.
inline constexpr EnumEntity AllEntities[] = {
#define ORBEK_VALUE(name, number) EnumEntity::name,
    ORBEK_ENTITIES(ORBEK_VALUE)
#undef ORBEK_VALUE
};

} // namespace Orbek
