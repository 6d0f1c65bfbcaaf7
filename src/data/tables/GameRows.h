#pragma once

#include "data/Enums.h"
#include "data/tables/Amount.h"
#include "data/tables/TableInfo.h"
#include "data/tables/TableText.h"
#include "engine/base/Excerpt.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Orbek {

struct DRCard {
    static constexpr TableInfo Table{"Card", {2}};

    int Id = 0;
    std::string EnumKey;
    std::string Title;
    std::string Icon;
    std::string Description;
    Quality Rarity{};
    int CDType = 0;       ///< What triggers it: 1 a count of attacks, 2 a timer, anything else nothing.
    std::string CDValue;  ///< "min_max" of that count or time.
    std::string CDTarget; ///< Units whose attacks count, joined by "|", or "-1".
    float Base = 0;       ///< The value at level 1.
    float GrowthRate = 0;
    EnumEffectCalculateType CalcuType{};
    Amount<int> Value1; ///< Enemies stunned, units brought back, or seconds of super mode.
    int Exponent = 0;
    Amount<int> Level; ///< The highest level.
    float LogMantissa = 0;
    int LogExponent = 0;
    Amount<int> ValueFraction;
};

/// The least and the most attacks or seconds between two triggers of a card's skill, from its `CDValue`. Throws
/// `std::invalid_argument` unless that is two whole numbers joined by "_".
inline std::pair<int, int> TriggerRange(const DRCard& card) {
    const std::vector<int> range = TableText::ParseInt32Array(card.CDValue, '_');
    if (range.size() != 2)
        throw std::invalid_argument(fmt::format("'{0}' is not min_max", Excerpt(card.CDValue)));
    return {range[0], range[1]};
}

/// The units whose attacks count towards a card's trigger, from its `CDTarget`; nothing when that is "-1", which names
/// none. Throws `std::invalid_argument` unless it is whole numbers joined by "|".
inline std::optional<std::vector<int>> TriggerUnits(const DRCard& card) {
    std::vector<int> units = TableText::ParseInt32Array(card.CDTarget, '|');
    if (units == std::vector{-1})
        return std::nullopt;
    return units;
}

struct DRCardLevel {
    static constexpr TableInfo Table{"CardLevel"};

    int Id = 0;
    Positive<int> CardNum; ///< Copies that an upgrade to this level takes. The card's bar divides by it.
};

struct DRUnit {
    static constexpr TableInfo Table{"Unit"};

    int Id = 0;
    std::string Name;
    std::string EnumKey;
    std::string Description;
    std::string Icon;
    Amount<float> Radius;
    Amount<float> BasePower;
    Amount<float> BaseHealth;
    Positive<float> BaseAttackSpeed; ///< Attacks per second; an attack lasts one over it.
    Amount<float> MoveSpeed;
    Amount<float> RotateSpeed;
    Amount<float> AttackDistance;
    Amount<int> ProjectileSpeed;
    Amount<float> AreaDamageRadius;
    int CharacterType = 0; ///< 1 stands still while it attacks, 2 never targets or moves.
    int EntityId = 0;
    int BallisticEntityId = 0;
    int FireSoundId = 0;
    int HitSoundID = 0;
    Amount<float> Scale;
};

struct DREnemy {
    static constexpr TableInfo Table{"Enemy"};

    int Id = 0;
    int IsBoss = 0; ///< 1 for a boss.
    std::string Name;
    std::string Icon;
    Amount<float> Radius;
    Amount<float> BasePower;
    Amount<float> BaseHealth;
    Positive<float> BaseAttackSpeed; ///< Attacks per second; an attack lasts one over it.
    Amount<float> MoveSpeed;
    Amount<float> RotateSpeed;
    Amount<float> AttackDistance;
    Amount<int> ProjectileSpeed;
    Amount<float> AreaDamageRadius;
    int CharacterType = 0; ///< 1 stands still while it attacks, 2 never targets or moves.
    int EntityId = 0;
    int BallisticEntityId = 0;
    int FireSoundId = 0;
    int HitSoundID = 0;
    Amount<float> Scale;
};

/// Whether a unit or enemy of this row fires shots, which are entities of their own. A `BallisticEntityId` of 0 means
/// that it does not.
template <class Fighter>
bool Shoots(const Fighter& row) {
    return row.BallisticEntityId != 0;
}

/// Why a unit or enemy of this row cannot fight, or nothing. A shot of no speed never lands, so its shooter fires on
/// and on at a foe that it never hurts. Ten times its size, a fighter is as wide as the battlefield; its body grows
/// with it, and far beyond that the physics works out nothing but `nan` and never ends a step.
template <class Fighter>
std::optional<std::string> FighterFault(const Fighter& row) {
    constexpr float MostScale = 10;
    if (Shoots(row) && row.ProjectileSpeed == 0)
        return "it shoots, and its ProjectileSpeed is 0";
    if (row.Scale > MostScale)
        return fmt::format("its Scale is {}, above {}, which is as wide as the battlefield", float{row.Scale},
                           MostScale);
    return std::nullopt;
}

struct DREpisode {
    static constexpr TableInfo Table{"Episode"};

    int Id = 0;
    std::vector<int> EnermyIds;
    std::string Map;
    std::string BrickSprite;
    std::string BigBrickSprite;
};

struct DRLevel {
    static constexpr TableInfo Table{"Level"};

    /// The columns of every grid, which keep the camera in place from one level to the next.
    static constexpr int Columns = 11;
    /// A grid fills the screen at six rows, and becomes small beyond this. Every cell of it holds a fighter or a brick:
    /// twenty-two thousand of them took fourteen seconds to play their first tenth of a second.
    static constexpr int MostRows = 20;

    int Id = 0;
    std::string Grid; ///< "x_y_cellType" entries joined by "|".
};

/// `Potion` (red bottles) and `Gem` are paid per tier.
struct DRDungeonEvent {
    static constexpr TableInfo Table{"DungeonEvent"};

    /// Enemies keep arriving until the level has sent them all, however many are still alive. A hundred at once play
    /// as smoothly as a few; five hundred took most of each frame without drawing, and beyond that frames took seconds.
    static constexpr int MostEnemies = 100;

    int Id = 0;
    Amount<int> Potion;
    Amount<int> Gem;
    Amount<int, Least::AboveZero, MostEnemies> EnemyCount; ///< The level is won when the last of them dies.
    std::vector<int> EnermyIds;
};

/// `Potion` (red bottles) and `Gem` are paid per tier.
struct DRBossEvent {
    static constexpr TableInfo Table{"BossEvent"};

    int Id = 0;
    Amount<int> Potion;
    Amount<int> Gem;
};

struct DRResearch {
    static constexpr TableInfo Table{"Research"};

    /// The level at which an entry opens the next one of its unit.
    static constexpr int OpensNextAt = 5;

    int Id = 0;
    int UnitId = 0;
    std::string EnumKey;
    std::string Title;
    std::string Icon;
    std::string Description;
    float Base = 0; ///< The value at level 1.
    float GrowthRate = 0;
    int Exponent = 0;
    Amount<int> Level;
    Amount<int> MaxLevel;
    EnumEffectCalculateType CalcuType{};
};

/// Why the game cannot use this research entry, or nothing. Below the level that opens the next entry, the chain of
/// its unit would end at it, and a level drawn between 1 and its highest would be drawn from nothing.
inline std::optional<std::string> ResearchFault(const DRResearch& row) {
    if (row.MaxLevel < DRResearch::OpensNextAt)
        return fmt::format("its MaxLevel is {}, below {}, the level that opens the next entry", int{row.MaxLevel},
                           DRResearch::OpensNextAt);
    return std::nullopt;
}

struct DRWorkshop {
    static constexpr TableInfo Table{"Workshop", {2, 4}};

    /// The price of a level grows as a power of it, which takes a millisecond to work out at level 10000 and a minute
    /// at 1e8. Up to here it takes some hundredths of one, and the short number text still has a symbol for it.
    static constexpr int MostLevels = 1000;

    int Id = 0;
    std::string EnumName;
    std::string Title;
    std::string Description;
    EnumEffectCalculateType CalcuType{};
    std::string ValueFormat;   ///< How the value is shown, with "(v)" in its place.
    Amount<int> ValueFraction; ///< Decimals shown: 0 or 2.
    Amount<int> CostBase;
    float ValueBase = 0; ///< The value at level 0.
    float ValueGrowthRate = 0;
    int ValueIsInteger = 0;
    Amount<int, Least::Zero, MostLevels> ValueMaxLevel;
};

/// Why the game cannot use this workshop attribute, or nothing. An archer's volley holds its extra shots from the
/// start, so a billion of them filled the memory in one shot.
inline std::optional<std::string> WorkshopFault(const DRWorkshop& row) {
    constexpr float MostExtraShots = 10;
    if (row.Id != static_cast<int>(EnumWorkshop::MultishotCount))
        return std::nullopt;
    // The value is a line through the levels, so it is highest at one end.
    for (const int level : {0, int{row.ValueMaxLevel}})
        if (const float shots = row.ValueBase + row.ValueGrowthRate * static_cast<float>(level); shots > MostExtraShots)
            return fmt::format("its shots reach {} at level {}, above {}, the most of a volley", shots, level,
                               MostExtraShots);
    return std::nullopt;
}

struct DRWorkshopGroup {
    static constexpr TableInfo Table{"WorkshopGroup"};

    int Id = 0;
    Orbek::WorkshopCategory WorkshopCategory{};
    int NeedGroup = 0; ///< The group to unlock first, or -1.
    std::string Title;
    Amount<float> Cost;
    Amount<int> CostExponent;
    std::vector<int> WorkshopIds;
};

/// Why the game cannot use this workshop group, or nothing. The groups of a category open one after another from the
/// one whose `NeedGroup` is -1, so a group of that id would follow itself.
inline std::optional<std::string> WorkshopGroupFault(const DRWorkshopGroup& row) {
    if (row.Id < 1)
        return fmt::format("its Id is {}, and a group's Id is 1 or more, -1 being the NeedGroup of none", row.Id);
    if (row.NeedGroup == row.Id)
        return "it needs itself";
    return std::nullopt;
}

struct DRShop {
    static constexpr TableInfo Table{"Shop", {2}};

    int Id = 0;
    std::string EnumKey;
    std::string Name;
    std::string UITitle;
    std::string Desc;
    std::string Icon; ///< Also says which resource is granted.
    std::string ShopIcon;
    std::vector<int> ItemsId;
    std::vector<Amount<int>> ItemsNum; ///< Item 0 is the amount granted.
    std::string ProductId;
    std::string AdId;
    int BestValue = 0;
    std::string BonusShow;
    std::string ShopChineseName; ///< The name in analytics events and advert requests.
};

/// What an offer of the shop page grants. Its `Icon` says which, and shows it.
enum class ShopGrant { Gem, DungeonKey, SkipAdTicket };

struct ShopGrantIcon {
    ShopGrant grant;
    std::string_view icon;
};

/// The icons that name a grant, in the atlas "Icons"; an offer of any other grants nothing.
inline constexpr std::array<ShopGrantIcon, 3> ShopGrantIcons{{
    {ShopGrant::Gem, "icon_zuanshi"},
    {ShopGrant::DungeonKey, "icon_yaoshi"},
    {ShopGrant::SkipAdTicket, "icon_quan"},
}};

inline std::optional<ShopGrant> GrantOf(const DRShop& row) {
    for (const auto& [grant, icon] : ShopGrantIcons)
        if (row.Icon == icon)
            return grant;
    return std::nullopt;
}

constexpr std::string_view IconOf(ShopGrant grant) {
    for (const auto& [each, icon] : ShopGrantIcons)
        if (each == grant)
            return icon;
    return {};
}

/// Why the game cannot use this shop row, or nothing. The page's offers say by their icon what they grant; the rows
/// of the advert places only show theirs.
inline std::optional<std::string> ShopFault(const DRShop& row) {
    if (std::ranges::count(ShopOffers, static_cast<EnumShop>(row.Id)) == 0 || GrantOf(row))
        return std::nullopt;
    std::string icons;
    for (const ShopGrantIcon& each : ShopGrantIcons)
        icons += fmt::format("{}'{}'", icons.empty() ? "" : ", ", each.icon);
    return fmt::format("its Icon '{}' names no grant, and an offer's Icon is one of {}", Excerpt(row.Icon), icons);
}

struct DRFunction {
    static constexpr TableInfo Table{"Function", {2}};

    int Id = 0;
    std::string Function;
    int Type = 0; ///< What `Value` counts: 1 battles played, 2 the highest episode.
    Amount<int> Value;
    int RewardType = 0;
    Amount<int> RewardValue;
};

struct DRGuide {
    static constexpr TableInfo Table{"Guide", {2}};

    int Id = 0;
    int Group = 0;
    int PrevGroup = 0;
    int GuideType = 0;
    int ToNext = 0;
    int FinishMark = 0;
    int DialogId = 0;
    std::string GuideDes;
    int GuideDesPositionY = 0;
    Amount<int> RectWidth;
    Amount<int> RectHeight;
    std::string Form;
    int FuncId = 0;
    Amount<float> DelayTime;
    int Skip = 0;
    int FigerOffsetX = 0;
};

} // namespace Orbek
