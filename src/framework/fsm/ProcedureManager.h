#pragma once

#include "framework/fsm/Fsm.h"

namespace Orbek {

class FsmManager;
class ProcedureManager;

/// A procedure is a state of the application as a whole: launching, loading, playing.
using ProcedureBase = FsmState<ProcedureManager>;
using ProcedureOwner = Fsm<ProcedureManager>;

/// Runs the one state machine whose states are the procedures.
class ProcedureManager {
public:
    explicit ProcedureManager(FsmManager& fsmManager) : machines(fsmManager) {}

    /// Enters the procedure whose full class name is `entrance`; throws when it is not among `procedures`.
    void Start(std::vector<std::unique_ptr<ProcedureBase>> procedures, std::string_view entrance);

    /// Null before the start and after the shutdown.
    ProcedureBase* CurrentProcedure() const { return fsm ? fsm->CurrentState() : nullptr; }

    /// The class name without its namespace, "ProcedureLevel"; empty when none is running.
    std::string CurrentProcedureName() const;

    /// Leaves the current procedure.
    void Shutdown();

private:
    FsmManager& machines;
    ProcedureOwner* fsm = nullptr;
};

} // namespace Orbek
