#pragma once

#include "engine/base/Service.h"
#include "framework/DataNode.h"
#include "framework/Debugger.h"
#include "framework/FrameworkModule.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/SettingStore.h"
#include "framework/entities/EntityManager.h"
#include "framework/events/EventPool.h"
#include "framework/forms/UIManager.h"
#include "framework/fsm/FsmManager.h"
#include "framework/fsm/ProcedureManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/pools/ObjectPool.h"
#include "framework/resources/DownloadManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/SceneManager.h"
#include "framework/resources/WebRequestManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tables/DataTableManager.h"

namespace Orbek {

/// Owns the framework's modules and runs them in order. It lives inside the life of an `Engine`; the game reaches the
/// modules through `GameEntry`.
class Framework : public Service<Framework> {
public:
    /// Throws `StartupError` when the deployment names an unknown resource mode, or updates for a platform that the
    /// update server does not serve.
    Framework();
    /// The procedure leaves first, while everything it may need is still there; then entities hide, forms close and the
    /// whole scene is destroyed.
    ~Framework();

    /// Finishes the pending loads, delivers the events, then updates the state machines, entities, added modules and
    /// forms.
    void Update(float elapseSeconds, float realElapseSeconds);

    bool EditorResourceMode() const { return resource.Mode() == ResourceMode::Editor; }

    /// A module that the game adds, made when it is first asked for.
    template <std::derived_from<FrameworkModule> Module>
    Module& GetModule() {
        for (const auto& added : modules) {
            if (auto* match = dynamic_cast<Module*>(added.get())) {
                return *match;
            }
        }
        return static_cast<Module&>(*modules.emplace_back(std::make_unique<Module>()));
    }

    Debugger debugger;
    DataNode dataNode;
    EventPool event;
    DownloadManager download;
    ResourceManager resource;
    SettingStore setting;
    ObjectPoolManager objectPool;
    FsmManager fsm;
    LocalizationManager localization;
    ProcedureManager procedure{fsm};
    ConfigManager config{resource, event};
    DataTableManager dataTable{resource, event};
    SceneManager scene{resource, event};
    EntityManager entity{resource, event, objectPool};
    UIManager ui{resource, objectPool};
    SoundManager sound;
    WebRequestManager webRequest{event};

private:
    std::vector<std::unique_ptr<FrameworkModule>> modules;
};

} // namespace Orbek
