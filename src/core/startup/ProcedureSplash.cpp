/*
 * Reads the resource mode on its first update and leaves at once for the procedure that suits it;
 * it keeps no state of its own.
 */
#include "core/startup/ProcedureSplash.h"

#include "core/startup/GameEntry.h"
#include "core/startup/ProcedureCheckVersion.h"
#include "core/startup/ProcedureInitResources.h"
#include "core/startup/ProcedurePreload.h"
#include "engine/platform/Log.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

void ProcedureSplash::OnUpdate(ProcedureOwner& owner, float, float) {
    if (GameEntry::Resource().Mode() == ResourceMode::Editor) {
        Log::Info("Editor resource mode detected.");
        owner.ChangeState<ProcedurePreload>();
    } else if (GameEntry::Resource().Mode() == ResourceMode::Package) {
        Log::Info("Package resource mode detected.");
        owner.ChangeState<ProcedureInitResources>();
    } else {
        // Takes in whatever is neither Editor nor Package, so a mode added to ResourceMode would
        // also go to the version check.
        Log::Info("Updatable resource mode detected.");
        owner.ChangeState<ProcedureCheckVersion>();
    }
}

} // namespace Orbek
