#pragma once

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Keys of `GameEntry::Config()`: numbers that belong to no table, and what each may be. The bake refuses a
/// configuration that breaks a rule, and so does the game's load, since a release may bring its own.
namespace Orbek::ConfigKey {

/// Milliseconds between two arrivals of enemies in a dungeon.
inline constexpr std::string_view DungeonRespawnInterval = "dungeon_respawn_interval";
/// The row of the Level table whose grid every dungeon level uses.
inline constexpr std::string_view DungeonLevelId = "dungeon_level_id";
/// How far research spreads a hit.
inline constexpr std::string_view WarriorSplashRange = "research_unit_1_splash_range";
inline constexpr std::string_view ArcherBombRange = "research_unit_2_bomb_range";
inline constexpr std::string_view BladeSplashRange = "research_unit_3_splash_range";
/// Degrees that an inferno's fireball may stray, and the radius of its burst.
inline constexpr std::string_view InfernoShotAngle = "card_19_shot_angle";
inline constexpr std::string_view InfernoRange = "card_19_range";

/// The values that a key takes, ends included. Nothing outside them, and no `nan`, means anything.
struct Rule {
    std::string_view key;
    float least = 0;
    float most = std::numeric_limits<float>::max();
    /// Read as an int, which cannot hold a fraction or every float.
    bool whole = false;
};

/// A float holds every whole number up to this one, and an int does too.
inline constexpr float MostWhole = 1 << 24;

/// A configuration without one of these keys is damaged, since the game would take 0 for it; so is one whose value
/// breaks the rule.
inline constexpr std::array Required{
    // Below 1 no enemy ever comes and the level never ends. Beyond an hour it does not end in any sitting, and well
    // beyond that the countdown is too large for a frame to move.
    Rule{DungeonRespawnInterval, 1, 3'600'000},
    Rule{DungeonLevelId, 1, MostWhole, true},
    Rule{WarriorSplashRange},
    Rule{ArcherBombRange},
    Rule{BladeSplashRange},
    Rule{InfernoShotAngle, 0, MostWhole, true},
    Rule{InfernoRange},
};

/// The rule of a key in `Required`.
constexpr const Rule& RuleOf(std::string_view key) {
    for (const Rule& rule : Required)
        if (rule.key == key)
            return rule;
    throw std::invalid_argument("The configuration needs no such key.");
}

/// Why `value` breaks the rule, or nothing when it keeps it.
std::optional<std::string> Refusal(const Rule& rule, float value);

} // namespace Orbek::ConfigKey
