#pragma once

#include "core/modules/DataComponent.h"
#include "engine/base/Service.h"
#include "framework/events/EventPool.h"

namespace Orbek {

class Assets;
class BuiltinDataComponent;
class ConfigManager;
class DataNode;
class DataTableManager;
class Debugger;
class DownloadManager;
class EntityManager;
class Framework;
class FsmManager;
class Http;
class ItemComponent;
class LocalizationManager;
class ObjectPoolManager;
class ProcedureManager;
class ResourceManager;
class SceneManager;
class SettingStore;
class SoundManager;
class UIManager;
class WebRequestManager;

/// The one place from which the game reaches the framework's modules and its own. It sits on the root of the launcher
/// scene and starts the procedures; its properties are `procedures`, `entranceProcedure`, `uiRoot` and `uiGroupHelper`.
class GameEntry : public Component, public Service<GameEntry> {
public:
    static Framework& Base();
    static ConfigManager& Config();
    static Orbek::DataNode& DataNode();
    static DataTableManager& DataTable();
    static Orbek::Debugger& Debugger();
    static DownloadManager& Download();
    static EntityManager& Entity();
    static EventPool& Event();
    static Assets& FileSystem();
    static FsmManager& Fsm();
    static LocalizationManager& Localization();
    static Http& Network();
    static ObjectPoolManager& ObjectPool();
    static ProcedureManager& Procedure();
    static ResourceManager& Resource();
    static SceneManager& Scene();
    static SettingStore& Setting();
    static SoundManager& Sound();
    static UIManager& UI();
    static WebRequestManager& WebRequest();

    static BuiltinDataComponent& BuiltinData() { return *Get().builtinData; }
    static ItemComponent& Item() { return *Get().item; }
    static DataComponent& Data() { return *Get().data; }

    /// Empty for a launcher that starts no procedure.
    const std::string& EntranceProcedure() const { return entranceProcedure; }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitCustomComponents();

    std::vector<std::string> procedureNames;
    std::string entranceProcedure;
    BuiltinDataComponent* builtinData = nullptr;
    ItemComponent* item = nullptr;
    DataComponent* data = nullptr;
};

} // namespace Orbek
