#pragma once

#include <array>
#include <string_view>

namespace Orbek {

/// The resources without which the game does not start.
inline constexpr std::string_view StartupResourceGroup = "0";

/// Keys of `GameEntry::Setting()`.
namespace SettingKey {

/// A `LanguageId`.
inline constexpr std::string_view Language = "Setting.Language";
/// Whether the player has accepted the terms.
inline constexpr std::string_view Agreement = "Agreement";

} // namespace SettingKey

/// Keys of the numbers that one procedure leaves for the next.
namespace ProcedureKey {

/// The row of the Scene table that `ProcedureLoadingScene` loads.
inline constexpr std::string_view NextSceneId = "NextSceneId";

/// From the version check to the update of the version list.
inline constexpr std::string_view VersionListLength = "VersionListLength";
inline constexpr std::string_view VersionListHashCode = "VersionListHashCode";
inline constexpr std::string_view VersionListZipLength = "VersionListZipLength";
inline constexpr std::string_view VersionListZipHashCode = "VersionListZipHashCode";

/// From the resource check to the update of the resources.
inline constexpr std::string_view UpdateResourceCount = "UpdateResourceCount";

} // namespace ProcedureKey

/// Keys of `GameEntry::Config()`: numbers that belong to no table.
namespace ConfigKey {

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

/// A configuration without one of these is damaged: the game would take 0 for it.
inline constexpr std::array Required{DungeonRespawnInterval, DungeonLevelId,   WarriorSplashRange, ArcherBombRange,
                                     BladeSplashRange,       InfernoShotAngle, InfernoRange};

} // namespace ConfigKey
} // namespace Orbek
