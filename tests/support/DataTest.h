/*
 * Runs the data module on a bare engine, so that a test chooses which managers exist and can swap
 * baked tables for its own bytes. The constructor brings up the services, reads the configuration
 * and lays the test's folder over the assets. A table must be replaced before the managers that
 * read it are loaded. `LoadWithUnits` builds on `Load`, and `Load` on `Preload`.
 */
#pragma once

#include "app/Registry.h"
#include "core/assets/AssetUtility.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataAssetsPath.h"
#include "data/managers/DataCard.h"
#include "data/managers/DataEntity.h"
#include "data/managers/DataFunction.h"
#include "data/managers/DataLevel.h"
#include "data/managers/DataPoolParam.h"
#include "data/managers/DataUnit.h"
#include "data/managers/DataWorkshop.h"
#include "data/profile/DataPlayer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/Framework.h"
#include "framework/config/ConfigManager.h"
#include "support/AssetBytes.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orbek::Data {

/// The data module over the baked tables and the shipped configuration, without procedures or screens.
class DataTest : public EngineTest {
protected:
    DataTest() {
        // The order counts: the scene is built from registered types, and the services used below
        // come with the scene.
        RegisterGameTypes(TypeRegistry::Get());
        ObjectTemplate::FromJson(BareLauncher())->Instantiate();
        // Read before the overlay is set, so a file in the test's folder cannot take its place.
        GameEntry::Config().ParseData(AssetBytes(AssetUtility::GetConfigAsset("DefaultConfig", false)));
        Assets::Get().SetOverlay([this](std::string_view asset) {
            // Only the file name is compared, not the directory: a file "Unit.bytes" in the folder
            // stands in for an asset of that name at whatever path. Without such a file the baked
            // asset is used.
            const auto file = folder / std::filesystem::path(asset).filename();
            return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
        });
        Update();
    }

    /// Puts these bytes in the place of a baked table.
    void ReplaceTable(const std::string& name, std::string_view bytes) { folder.Write(name + ".bytes", bytes); }

    void Update() {
        engine.Tick([this] { framework.Update(0, 0); });
    }

    template <class... Managers>
    void Preload() {
        (GameEntry::Data().AddData<Managers>(), ...);
        GameEntry::Data().InitAllData();
        GameEntry::Data().PreLoadAllData();
        Update();
    }

    template <class... Managers>
    void Load() {
        Preload<Managers...>();
        GameEntry::Data().LoadAllData();
    }

    /// With the units and the tables that they name.
    template <class... Managers>
    void LoadWithUnits() {
        // The four fixed managers are added ahead of the caller's: `LoadWithUnits<DataCard>()`
        // adds assets path, pool, entity, unit, then card.
        Load<DataAssetsPath, DataPoolParam, DataEntity, DataUnit, Managers...>();
    }

    /// Loads the profile as a start of the game does.
    DataPlayer& LoadPlayer() {
        // A second call replaces the player's manager alone and loads it by hand, so that the
        // profile is read afresh while the tables stay loaded.
        if (GameEntry::Data().HasData<DataPlayer>()) {
            GameEntry::Data().RemoveData<DataPlayer>();
            DataPlayer& player = GameEntry::Data().AddData<DataPlayer>();
            player.Load();
            player.AllLoaded();
        } else {
            LoadWithUnits<DataCard, DataWorkshop, DataLevel, DataFunction, DataPlayer>();
        }
        DataPlayer& player = Get<DataPlayer>();
        player.InitWorkshop();
        player.InitUnitUpgrade();
        return player;
    }

    template <class Manager>
    static Manager& Get() {
        return GameEntry::Data().GetData<Manager>();
    }

    // Belongs to the derived class, so it is destroyed before the engine that ticks it.
    Framework framework;

private:
    /// The launcher scene with its services, but no procedure to enter and no managers.
    static nlohmann::json BareLauncher() {
        auto scene = nlohmann::json::parse(
            Files::Read(Files::ExecutableDirectory() / "Assets/GameMain/Scenes/Launcher.scene").value());
        // Goes by position: the properties are expected on the first component of the root and of
        // the "Data" child. If the scene's components change places, erasing an absent key does
        // nothing and reports nothing.
        scene["components"][0]["properties"].erase("entranceProcedure");
        for (auto& child : scene["children"])
            if (child["name"] == "Data")
                child["components"][0]["properties"].erase("dataItems");
        return scene;
    }
};

} // namespace Orbek::Data
