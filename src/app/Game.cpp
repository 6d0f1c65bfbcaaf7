/*
 * Builds a run of the game and drives it tick by tick. The constructor completes the options,
 * creates the engine and the framework, registers the class names and then instantiates the
 * launcher scene, which must leave a GameEntry behind. After that, Tick hands the framework's
 * update to the engine, and SaveBeforeExit reaches a running battle through the GameEntry.
 */
#include "app/Game.h"

#include "app/Registry.h"
#include "battle/level/ProcedureLevel.h"
#include "core/startup/GameEntry.h"
#include "core/startup/ShippedAssets.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Files.h"
#include "engine/platform/StartupError.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/Framework.h"
#include "framework/resources/ResourceManager.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

using ShippedAssets::DeploymentSettings;
using ShippedAssets::LauncherScene;

// Runs while the engine member is being initialised, so a missing asset tree throws before an
// engine exists.
EngineOptions Completed(EngineOptions options) {
    Game::RequireAssets(options);
    if (options.dataDirectory.empty())
        options.dataDirectory = DataDirectory::Default("orbek");
    // Before the framework reads what earlier updates installed.
    options.isAlwaysShipped = ShippedAssets::Contains;
    return options;
}

/// Reading the scene and making its objects both find damage.
void StartLauncher() {
    try {
        Assets::Require<ObjectTemplate>(std::string(LauncherScene))->Instantiate();
        // Else the window would stay empty for good.
        if (!GameEntry::Exists())
            throw std::runtime_error("the launcher has no GameEntry");
        // Get comes only after Exists has confirmed that there is an entry.
        if (GameEntry::Get().EntranceProcedure().empty())
            throw std::runtime_error("the launcher names no entrance procedure");
    } catch (const std::exception& error) {
        throw StartupError(fmt::format("the game's assets are damaged: {}", error.what()));
    }
}

} // namespace

// The names must be registered before the launcher scene is read, because it lists classes by
// name. The framework is declared after the engine and so is destroyed before it.
Game::Game(const EngineOptions& options) : engine(Completed(options)), framework(std::make_unique<Framework>()) {
    RegisterGameTypes(TypeRegistry::Get());
    StartLauncher();
}

Game::~Game() = default;

EngineOptions Game::ShippedOptions() {
    // In a build folder the assets lie beside the program; once installed, under the prefix's "share".
    const std::filesystem::path beside = Files::ExecutableDirectory();
    const std::filesystem::path installed = beside.parent_path() / "share/orbek";
    // With the program in /usr/bin, the installed place is /usr/share/orbek. If neither place has
    // the scene, the root stays beside the program and RequireAssets throws.
    const bool isInstalled = !exists(beside / LauncherScene) && exists(installed / LauncherScene);
    const std::filesystem::path root = isInstalled ? installed : beside;
    return {.assetRoot = root, .shippedSettings = root / DeploymentSettings};
}

void Game::RequireAssets(const EngineOptions& options) {
    if (!exists(options.assetRoot / LauncherScene))
        throw StartupError(
            fmt::format("the game's assets are missing from {}", (options.assetRoot / "Assets").string()));
}

void Game::SaveBeforeExit() {
    if (!GameEntry::Exists())
        return;
    GameEntry::Resource().StartEndsCleanly();
    // The cast gives null for another kind of procedure, and then there is no battle to save.
    if (auto* battle = dynamic_cast<ProcedureLevel*>(GameEntry::Procedure().CurrentProcedure()))
        battle->SaveBeforeLeaving();
}

void Game::Tick() {
    engine.Tick([this] { framework->Update(Time::Delta(), Time::UnscaledDelta()); });
}

} // namespace Orbek
