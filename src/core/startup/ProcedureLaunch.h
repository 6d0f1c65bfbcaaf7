#pragma once

#include "framework/fsm/ProcedureManager.h"

namespace Orbek {

/// The entrance: puts the loading screen up and chooses the language. It lasts one update.
class ProcedureLaunch final : public ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

} // namespace Orbek
