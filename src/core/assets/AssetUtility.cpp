/*
 * Builds asset paths by putting a short name into a fixed folder and extension for its kind.
 * Nothing is checked against the disk, so a wrong name shows up only when the path is loaded.
 */
#include "core/assets/AssetUtility.h"

#include "core/startup/GameEntry.h"
#include "framework/localization/LocalizationManager.h"

#include <fmt/core.h>

namespace Orbek::AssetUtility {

// For a name "Example", `fromBytes` gives "Assets/GameMain/Configs/Example.bytes", otherwise the
// same path ending in ".txt".
std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
    return fmt::format("Assets/GameMain/Configs/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetDataTableAsset(std::string_view assetName, bool fromBytes) {
    return fmt::format("Assets/GameMain/DataTables/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes) {
    // The language is read at each call, so the same name gives another path after a change of
    // language. The text form is JSON here, not "txt".
    return fmt::format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}",
                       LanguageName(GameEntry::Localization().Language()), assetName, fromBytes ? "bytes" : "json");
}

std::string GetFontAsset(std::string_view assetName) {
    return fmt::format("Assets/GameMain/Res/Fonts/{0}.asset", assetName);
}

std::string GetFontMaterialAsset(std::string_view assetName) {
    return fmt::format("Assets/GameMain/Res/Fonts/{0}.mat", assetName);
}

std::string GetUIAtlasAsset(std::string_view assetName) {
    return fmt::format("Assets/GameMain/Res/Atlas/{0}.spriteatlas", assetName);
}

std::string GetUIMaterialAsset(std::string_view assetName) {
    return fmt::format("Assets/GameMain/Res/Materials/UI/{0}.mat", assetName);
}

std::string GetPrefabAsset(std::string_view assetName) {
    // The name may contain folders: "BattleBg/bg_1" becomes
    // "Assets/GameMain/Res/Prefab/BattleBg/bg_1.prefab".
    return fmt::format("Assets/GameMain/Res/Prefab/{0}.prefab", assetName);
}

std::string GetSkeletonAsset(std::string_view assetName) {
    return fmt::format("Assets/GameMain/Res/Skeletons/{0}.asset", assetName);
}

} // namespace Orbek::AssetUtility
