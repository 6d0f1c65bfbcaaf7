/*
 * Starts, replaces and ends the application's procedures through a plain pointer to a machine that
 * the FsmManager owns and frees.
 */
#include "framework/fsm/ProcedureManager.h"

#include "framework/fsm/FsmManager.h"

namespace Orbek {

void ProcedureManager::Start(std::vector<std::unique_ptr<ProcedureBase>> procedures, std::string_view entrance) {
    Shutdown();
    fsm = &machines.CreateFsm(*this, std::move(procedures));
    ProcedureBase* first = fsm->FindState(entrance);
    if (!first) {
        throw FrameworkException("The entrance procedure '{0}' is not in the list of procedures.", entrance);
    }
    fsm->ChangeState(*first);
}

std::string ProcedureManager::CurrentProcedureName() const {
    const ProcedureBase* procedure = CurrentProcedure();
    return procedure ? ShortTypeName(typeid(*procedure)) : std::string();
}

void ProcedureManager::Shutdown() {
    // The pointer is cleared before the machine is destroyed, so a state that asks for the current
    // procedure while being left gets null.
    if (ProcedureOwner* running = std::exchange(fsm, nullptr)) {
        machines.DestroyFsm(*running);
    }
}

} // namespace Orbek
