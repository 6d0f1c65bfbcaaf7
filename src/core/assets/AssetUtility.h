#pragma once

#include <string>
#include <string_view>

/// Turns short asset names into paths of the asset tree.
namespace Orbek::AssetUtility {

std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
/// Of the current language.
std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes);
std::string GetFontAsset(std::string_view assetName);
std::string GetFontMaterialAsset(std::string_view assetName);
std::string GetUIAtlasAsset(std::string_view assetName);
std::string GetUIMaterialAsset(std::string_view assetName);
std::string GetPrefabAsset(std::string_view assetName);
std::string GetSkeletonAsset(std::string_view assetName);

} // namespace Orbek::AssetUtility
