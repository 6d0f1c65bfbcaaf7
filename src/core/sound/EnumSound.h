/*
 * Keeps the sounds in one macro list of names and numbers and expands it twice, once into the enum
 * and once into the array of its values. A new row therefore reaches both, and they can not drift
 * apart. The numbers are the ids by which a sound's row is looked up, so they must match the
 * table.
 */
#pragma once

// clang-format off
#define ORBEK_SOUNDS(X) \
    X(BGM, 2001) \
    X(attack_1, 2002) \
    X(attack_3, 2003) \
    X(attack_7, 2004) \
    X(attack_5, 2005) \
    X(attack_6, 2006) \
    X(attack_4, 2007) \
    X(attack_2, 2008) \
    X(healer, 2009) \
    X(Boss_1, 2010) \
    X(Boss_2_2, 2011) \
    X(Boss_4, 2012) \
    X(Boss_6_2, 2013) \
    X(Boss_7, 2014) \
    X(attack_fire, 2015) \
    X(attack_shoot, 2016) \
    X(attack_throw, 2017) \
    X(Boss_2_1, 2018) \
    X(Boss_3, 2019) \
    X(Boss_5_1, 2020) \
    X(Boss_6_1, 2021) \
    X(Enemy_death, 2022) \
    X(button, 2023) \
    X(NewCard, 2024) \
    X(GetCard, 2025) \
    X(Levelup_1, 2026) \
    X(Levelup_2, 2027) \
    X(WarDrum, 2028) \
    X(GetCoin, 2029) \
    X(Award_appear, 2030) \
    X(CountDown, 2031) \
    X(Warning, 2032) \
    X(DeathRay, 2033) \
    X(Inferno_1, 2034) \
    X(Inferno_2, 2035) \
    X(Revive, 2036) \
    X(LuckyWheel, 2037) \
    X(LuckyWheel_get, 2038)
// clang-format on

namespace Orbek {

/// The rows of the Sound table.
enum class EnumSound {
    // Stands outside the list, so the array below leaves it out. A value-initialized EnumSound
    // equals it.
    None = 0,
#define ORBEK_ENUMERATOR(name, number) name = number,
    ORBEK_SOUNDS(ORBEK_ENUMERATOR)
#undef ORBEK_ENUMERATOR
};

/// Every sound, None aside.
inline constexpr EnumSound AllSounds[] = {
#define ORBEK_VALUE(name, number) EnumSound::name,
    ORBEK_SOUNDS(ORBEK_VALUE)
#undef ORBEK_VALUE
};

} // namespace Orbek
