#pragma once

namespace Orbek {

enum class LevelType { MainLine = 1, Dungeon = 2, Boss = 3 };

enum class BattleState { Stop = 1, Battling = 2, Settlement = 3 };

/// The tabs of the main form.
enum class MainFormToggleType { Dungeon = 1, Upgrade = 2, Battle = 3, cardSkill = 4, Shop = 5 };

/// What battle food buys for a kind of unit.
enum class AttrUpgradeType { Unit = 0, Power = 1, Health = 2, AtkSpeed = 3 };

/// The steps of the tutorial.
enum class GuideStep {
    Battle = 1,
    SummonUnit = 2,
    UpgradeUnlock = 3,
    CardSkillUnlock = 4,
    DungeonUnlock = 5,
    ResearchShow = 6,
};

/// What a reward's icons show as they fly to their counter.
enum class ItemType {
    COIN = 0,
    GEM = 1,
    DUNGEONKEY = 2,
    BATTLECOIN = 3,
    ADTICKET = 4,
    REDBOTTLE = 5,
    Food = 6,
    BattleGem = 7,
};

} // namespace Orbek
