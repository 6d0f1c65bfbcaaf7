#pragma once

#include <string_view>

namespace Orbek {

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

} // namespace ProcedureKey
} // namespace Orbek
