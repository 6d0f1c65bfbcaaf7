#pragma once

#include "framework/fsm/ProcedureManager.h"

namespace Orbek {

/// The package mode's way to the preload: waits until the shipped assets are known to be there.
class ProcedureInitResources final : public ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

    bool initResourceComplete = false;
};

} // namespace Orbek
