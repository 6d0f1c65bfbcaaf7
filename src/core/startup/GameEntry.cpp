/*
 * Gives the game static access to the framework's modules and brings the launcher up in steps.
 * Configure reads and checks the procedure names, OnCreate finds the game's own components among
 * the child nodes, and OnStart makes the procedures and enters the entrance. The order matters,
 * because the procedures reach those components through accessors that dereference pointers which
 * are null until OnCreate has run. OnDestroy clears state that is kept outside this object.
 */
#include "core/startup/GameEntry.h"

#include "core/assets/LoadCaches.h"
#include "core/entities/EntityExtension.h"
#include "core/modules/ItemComponent.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/BuiltinDataComponent.h"
#include "core/text/JsonLocallizationHelper.h"
#include "core/text/LocalizationText.h"
#include "engine/base/Excerpt.h"
#include "engine/net/Http.h"
#include "engine/scene/Properties.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/Framework.h"
#include "framework/FrameworkException.h"

namespace Orbek {
namespace {

// Every procedure reaches these without asking, so a launcher without one is damaged and says so while it is made.
template <class Component>
Component* RequireInChildren(Node& node, std::string_view name) {
    if (Component* component = node.GetComponentInChildren<Component>())
        return component;
    throw FrameworkException("the launcher has no {0}", name);
}

} // namespace

// clang-format off
Framework& GameEntry::Base() { return Framework::Get(); }
ConfigManager& GameEntry::Config() { return Base().config; }
DataNode& GameEntry::DataNode() { return Base().dataNode; }
DataTableManager& GameEntry::DataTable() { return Base().dataTable; }
Debugger& GameEntry::Debugger() { return Base().debugger; }
DownloadManager& GameEntry::Download() { return Base().download; }
EntityManager& GameEntry::Entity() { return Base().entity; }
EventPool& GameEntry::Event() { return Base().event; }
// Not a member of the framework: Assets, like Http below, is reached through its own Get.
Assets& GameEntry::FileSystem() { return Assets::Get(); }
FsmManager& GameEntry::Fsm() { return Base().fsm; }
LocalizationManager& GameEntry::Localization() { return Base().localization; }
Http& GameEntry::Network() { return Http::Get(); }
ObjectPoolManager& GameEntry::ObjectPool() { return Base().objectPool; }
ProcedureManager& GameEntry::Procedure() { return Base().procedure; }
ResourceManager& GameEntry::Resource() { return Base().resource; }
SceneManager& GameEntry::Scene() { return Base().scene; }
SettingStore& GameEntry::Setting() { return Base().setting; }
SoundManager& GameEntry::Sound() { return Base().sound; }
UIManager& GameEntry::UI() { return Base().ui; }
WebRequestManager& GameEntry::WebRequest() { return Base().webRequest; }
// clang-format on

void GameEntry::Configure(const Properties& properties) {
    procedureNames = properties.Require<std::vector<std::string>>("procedures");
    // May be absent; the name then stays empty and no procedure is started.
    properties.Read("entranceProcedure", entranceProcedure);
    // Checked while the launcher is made, where damage ends the start in one clear line; found later, it would leave
    // the game stuck between two procedures.
    for (const std::string& name : procedureNames)
        if (!TypeRegistry::Has<ProcedureBase>(name))
            throw FrameworkException("the launcher names the unknown procedure '{0}'", Excerpt(name));
    // With the procedures A and B, an entrance C counts zero and ends the start here. An empty
    // entrance skips this check and the next one, so such a launcher may list only some of the
    // procedures.
    if (!entranceProcedure.empty() && std::ranges::count(procedureNames, entranceProcedure) == 0)
        throw FrameworkException("the launcher's entrance '{0}' is not among its procedures",
                                 Excerpt(entranceProcedure));
    // Procedures change to one another by class, so one missing from the list would fail at every tick of the one
    // before it.
    if (!entranceProcedure.empty())
        for (const std::string& name : TypeRegistry::Names<ProcedureBase>())
            if (std::ranges::count(procedureNames, name) == 0)
                throw FrameworkException("the launcher leaves out the procedure '{0}'", name);
    // Reached only when the names have passed, so a damaged launcher throws before the UI gets its
    // root.
    UI().SetRoot(properties.RequireNode("uiRoot"), properties.Get<std::string>("uiGroupHelper"));
}

void GameEntry::OnCreate() {
    Localization().SetParser(&JsonLocallizationHelper::ParseData);
    InitCustomComponents();
}

void GameEntry::InitCustomComponents() {
    // These pointers do not own anything: the components belong to nodes under the launcher, and a
    // missing one throws instead of leaving a null for the accessors to dereference.
    builtinData = RequireInChildren<BuiltinDataComponent>(GetNode(), "BuiltinDataComponent");
    item = RequireInChildren<ItemComponent>(GetNode(), "ItemComponent");
    data = RequireInChildren<DataComponent>(GetNode(), "DataComponent");
}

void GameEntry::OnStart() {
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    // Configure has checked each name against the registry, so each has a class to create here.
    for (const std::string& name : procedureNames)
        procedures.push_back(TypeRegistry::Create<ProcedureBase>(name));
    // Start takes over the ownership of the procedures. Without an entrance they are destroyed
    // again when this function returns.
    if (!entranceProcedure.empty())
        Procedure().Start(std::move(procedures), entranceProcedure);
}

void GameEntry::OnDestroy() {
    // The serial id of the music is a variable of its namespace, not of this object. Without this
    // call it would outlive the launcher, and the track would not be stopped here.
    SoundExtension::StopMusic();
    EntityExtension::Reset();
    LocalizationText::Reset();
    ResetLoadCaches();
}

} // namespace Orbek
