#pragma once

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
} // namespace Orbek
