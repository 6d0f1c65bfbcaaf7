/*
 * Starts the initialization of the resources on entry and changes to the preload at the first
 * update after its callback has raised the flag.
 */
#include "core/startup/ProcedureInitResources.h"

#include "core/startup/GameEntry.h"
#include "core/startup/ProcedurePreload.h"
#include "engine/platform/Log.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

void ProcedureInitResources::OnEnter(ProcedureOwner&) {
    // Cleared before the call, so a callback that came within it would still count.
    initResourceComplete = false;
    GameEntry::Resource().InitResources([this] {
        initResourceComplete = true;
        Log::Info("Init resources complete.");
    });
}

void ProcedureInitResources::OnUpdate(ProcedureOwner& owner, float, float) {
    if (initResourceComplete)
        owner.ChangeState<ProcedurePreload>();
}

} // namespace Orbek
