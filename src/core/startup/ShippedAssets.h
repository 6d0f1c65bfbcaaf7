#pragma once

#include <string_view>

/// What starts the game and fetches its updates comes with the game, so that no release can take the game over or stop
/// it from starting: the launcher scene with its two forms, the build information, the deployment settings and the
/// pages that the browser opens from the disk. A release that lists any of them is not heeded there.
namespace Orbek::ShippedAssets {

inline constexpr std::string_view LauncherScene = "Assets/GameMain/Scenes/Launcher.scene";
/// The loading screen must be able to tell that an update failed, and the terms must be there to be accepted, whatever
/// a release brings.
inline constexpr std::string_view LoadingScreen = "Assets/GameMain/UI/UIForms/UIUpdateResourceForm.prefab";
inline constexpr std::string_view TermsForm = "Assets/GameMain/UI/UIForms/UIAgreementForm.prefab";
inline constexpr std::string_view BuildInfo = "Assets/GameMain/Configs/BuildInfo.txt";
inline constexpr std::string_view DeploymentSettings = "Assets/GameMain/Configs/Deployment.json";
/// The folder of the pages.
inline constexpr std::string_view Pages = "Assets/GameMain/Pages/";

inline bool Contains(std::string_view assetPath) {
    return assetPath == LauncherScene || assetPath == LoadingScreen || assetPath == TermsForm ||
           assetPath == BuildInfo || assetPath == DeploymentSettings || assetPath.starts_with(Pages);
}

} // namespace Orbek::ShippedAssets
