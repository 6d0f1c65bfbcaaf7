#pragma once

#include "engine/base/Service.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/SettingStore.h"
#include "framework/entities/EntityManager.h"
#include "framework/events/EventPool.h"
#include "framework/forms/UIManager.h"
#include "framework/fsm/FsmManager.h"
#include "framework/fsm/ProcedureManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/pools/ObjectPool.h"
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
    /// Throws `StartupError` when the deployment names an unknown resource mode.
    Framework();
    /// The procedure leaves first, while everything it may need is still there; then entities hide, forms close and the
    /// whole scene is destroyed.
    ~Framework();

    /// Finishes the pending loads, delivers the events, then updates the state machines, entities and forms.
    void Update(float elapseSeconds, float realElapseSeconds);

    bool EditorResourceMode() const { return resource.Mode() == ResourceMode::Editor; }

    EventPool event;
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
};

} // namespace Orbek
