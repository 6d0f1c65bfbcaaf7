#pragma once

namespace Orbek {

/// The rows of the Sound table.
enum class EnumSound {
    None = 0,
    BGM = 2001,
    attack_1 = 2002,
    attack_3 = 2003,
    attack_7 = 2004,
    attack_5 = 2005,
    attack_6 = 2006,
    attack_4 = 2007,
    attack_2 = 2008,
    healer = 2009,
    Boss_1 = 2010,
    Boss_2_2 = 2011,
    Boss_4 = 2012,
    Boss_6_2 = 2013,
    Boss_7 = 2014,
    attack_fire = 2015,
    attack_shoot = 2016,
    attack_throw = 2017,
    Boss_2_1 = 2018,
    Boss_3 = 2019,
    Boss_5_1 = 2020,
    Boss_6_1 = 2021,
    Enemy_death = 2022,
    button = 2023,
    NewCard = 2024,
    GetCard = 2025,
    Levelup_1 = 2026,
    Levelup_2 = 2027,
    WarDrum = 2028,
    GetCoin = 2029,
    Award_appear = 2030,
    CountDown = 2031,
    Warning = 2032,
    DeathRay = 2033,
    Inferno_1 = 2034,
    Inferno_2 = 2035,
    Revive = 2036,
    LuckyWheel = 2037,
    LuckyWheel_get = 2038,
};

} // namespace Orbek
