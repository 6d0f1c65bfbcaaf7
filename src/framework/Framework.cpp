/*
 * Builds the framework's modules, runs them once per tick and takes them down in a fixed order.
 * Loads finish before events go out, and both precede the logic that reacts to them. Steps that
 * run game code are wrapped in Guarded, so an exception costs the rest of that step but not the
 * later ones.
 */
#include "framework/Framework.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Log.h"
#include "engine/platform/StartupError.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>

namespace Orbek {
namespace {

/// Those for which the update server keeps releases.
constexpr std::array ServedPlatforms{"Windows", "MacOS", "IOS", "Android"};

// An unset mode counts as "package". Names are compared exactly, so "Editor" is refused.
ResourceMode DeployedResourceMode() {
    const std::string name = Deployment::Text("resourceMode");
    if (name.empty() || name == "package") {
        return ResourceMode::Package;
    }
    if (name == "updatable") {
        // Else every start would ask the server for releases that it does not have, and fail for good.
        if (const std::string platform = Deployment::Text("platform"); !std::ranges::count(ServedPlatforms, platform)) {
            throw StartupError(fmt::format(
                "platform must be Windows, MacOS, IOS or Android for the updatable resourceMode, not '{0}'.",
                Excerpt(platform)));
        }
        return ResourceMode::Updatable;
    }
    if (name == "editor") {
        return ResourceMode::Editor;
    }
    throw StartupError(fmt::format("resourceMode must be package, updatable or editor, not '{0}'.", Excerpt(name)));
}

/// A fault in one module is logged, and must not cost the player the others, or the save at shutdown.
template <class Step>
void Guarded(std::string_view what, Step&& step) {
    // Catches what derives from std::exception; anything else passes through.
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{0} failed: {1}", what, error.what());
    }
}

} // namespace

// Members are built in the order of their declaration, so event and download exist before resource
// receives them.
Framework::Framework()
    : resource(DeployedResourceMode(), event, download), setting(DataDirectory::File("settings.json")) {}

Framework::~Framework() {
    Guarded("Leaving the procedure", [&] { procedure.Shutdown(); });
    Guarded("Hiding the entities", [&] { entity.Shutdown(); });
    // Each module has its own guard, so one failure does not keep the rest from shutting down. The
    // module objects themselves are destroyed with the members, after the scene is cleared.
    for (const auto& added : modules) {
        Guarded("Shutting a module down", [&] { added->Shutdown(); });
    }
    Guarded("Closing the forms", [&] { ui.Shutdown(); });
    fsm.Shutdown();
    Scene::Get().Clear();
    ReferencePool::ClearAll();
}

void Framework::Update(float elapseSeconds, float realElapseSeconds) {
    resource.Update();
    // Follows the resource update, so events fired by finished loads are delivered in the same
    // tick.
    event.Dispatch();
    resource.ReportUpdates();
    Guarded("Updating a state machine", [&] { fsm.Update(elapseSeconds, realElapseSeconds); });
    Guarded("Updating an entity", [&] { entity.Update(elapseSeconds, realElapseSeconds); });
    // Goes by index because a module's update may call GetModule, which can append to the vector
    // and move its storage. A module added this way is updated in the same tick.
    for (std::size_t i = 0; i < modules.size(); ++i) {
        Guarded("Updating a module", [&] { modules[i]->Update(elapseSeconds, realElapseSeconds); });
    }
    Guarded("Updating a form", [&] { ui.Update(elapseSeconds, realElapseSeconds); });
    sound.Update();
    objectPool.Update(realElapseSeconds);
}

} // namespace Orbek
