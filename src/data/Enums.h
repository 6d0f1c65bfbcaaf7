#pragma once

#include <array>
#include <span>
#include <string_view>

// The values are row ids of the tables and keys of the save: never renumber them.
namespace Orbek {

/// Players know the Cannon as the wizard. The last two have no row.
enum class EnumUnit { None, Warrior, Archer, Blade, Cannon, Healer, Thief, FlameThrower };

enum class Quality { Common = 0, Rare = 1, Epic = 2, Legendary = 4 };

enum class SkillSlotState { Lock = 1, Free, Equipped };

enum class EnumCard {
    None,
    Power,
    AttackSpeed,
    Health,
    HealthRegen,
    Range,
    Meat,
    Coin,
    CriticalChance,
    ExtraDefense,
    Shield,
    MaxUnit,
    FreeUpgrades,
    CriticalCoin,
    Accelerator,
    StunChance,
    Resurrection,
    DeathRay,
    SuperUnit,
    Inferno,
    HeroMode,
};

enum class WorkshopCategory { Attack = 1, Defense, Income };

enum class EnumWorkshop {
    None,
    Power,
    AttackSpeed,
    CriticalChance,
    CriticalFactor,
    MoveSpeed,
    AttackRange,
    ProjectileSpeed,
    AreaDamageRadius,
    RicochetChance,
    RicochetCount,
    MultishotChance,
    MultishotCount,
    Health,
    HealthRegen,
    DefensePercentage,
    BlockDamage,
    KnockbackChance,
    KnockbackForce,
    ReviveChance,
    CashPerKill,
    CashPerLevel,
    CoinsPerKill,
    CoinsPerLevel,
    StartFood,
    MaxUnit,
    InterestPerLevel,
};

/// The unit's number times 100, plus the entry's number.
enum class EnumResearch {
    None,
    WarriorPower = 101,
    WarriorHealth,
    WarriorSplashDamage,
    WarriorShield,
    WarriorUnlimitedShield,
    ArcherPower = 201,
    ArcherHealth,
    ArcherTimeBomb,
    ArcherTimeBombExpansion,
    ArcherProgrammedTimeBomb,
    BladePower = 301,
    BladeHealth,
    BladeSplashDamage,
    BladeStun,
    BladeStunDuration,
    WizardPower = 401,
    WizardHealth,
    WizardPoison,
    WizardPoisionPower,
    WizardStun,
    WizardStunDuration,
    HealerPower = 501,
    HealerHealth,
    HealerTeamHeal,
    HealerTeamHealPower,
};

/// What a workshop attribute, a card or a research entry changes in battle.
enum class EnumEffectType {
    None,
    Attack,
    MaxHealth,
    MoveSpeed,
    AttackSpeed,
    AttackRange,
    RotateSpeed,
    ProjectileSpeed,
    AreaDamageRadius,
    CriticalChance,
    CriticalFactor,
    RicochetChance,
    RicochetCount,
    MultishotChance,
    MultishotCount,
    HealthRegen,
    DefensePercentage,
    BlockDamage,
    KnockbackChance,
    KnockbackForce,
    ReviveChance,
    CashPerKill,
    CashPerLevel,
    CoinsPerKill,
    CoinsPerLevel,
    StartFood,
    MaxUnit,
    InterestPerLevel,
    AllMeat,
    AllCoin,
    FreeUpgrades,
    CriticalCoin,
    Accelerator,
    StunChance,
    Resurrection,
    DeathRay,
    SuperUnit,
    Inferno,
    HeroMode,
    SplashDamage,
    ResearchShieldCD,
    ResearchShieldRate,
    ResearchBombCD,
    ResearchBombArea,
    ResearchBombDamage,
    ResearchStunCD,
    ResearchStunDuration,
    ResearchPoisonCD,
    ResearchPoisonDamage,
    ResearchTeamHealCD,
    ResearchTeamHealPower,
};

/// Whether an effect's value is added to an attribute, multiplies it or replaces it.
enum class EnumEffectCalculateType { Add = 1, Multi, Assignment };

/// The shop page's two daily offers, then the places that offer a reward for an advert.
enum class EnumShop {
    Gems20 = 14,
    AdTicket1 = 15,
    CoinPocket = 19,
    DoubleCoin = 20,
    DoubleRedBottle = 21,
    DungeonTicket = 22,
    AdGameSpeed = 23,
};

/// The rows that the shop page offers.
inline constexpr std::array ShopOffers{EnumShop::Gems20, EnumShop::AdTicket1};

enum class EnumFunction { None, Upgrade_Unlock, Card_Unlock, Dungeon_Unlock };

enum class RedPointTypeEnum {
    MainFormShop = 1,
    MainFormCardSkill,
    MainFormUBattlePrepare,
    MainFormDungeon,
    DungeonFormEvents,
    DungeonFormResearch,
};

/// The enumerator's own name, as the analytics report it; empty for a value that has none.
std::string_view ToString(EnumUnit unit);
std::string_view ToString(EnumShop row);

/// Every enumerator, None aside: the rows that the code looks up.
std::span<const EnumShop> AllShopRows();
std::span<const EnumFunction> AllFunctions();

} // namespace Orbek
