#pragma once

#include "framework/fsm/ProcedureManager.h"

namespace Orbek {

/// Chooses the way to the preload by the resource mode.
class ProcedureSplash final : public ProcedureBase {
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

} // namespace Orbek
