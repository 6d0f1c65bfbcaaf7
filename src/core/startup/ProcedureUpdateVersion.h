#pragma once

#include "framework/fsm/ProcedureManager.h"
#include "framework/updates/ResourceUpdater.h"

namespace Orbek {

/// Downloads the version list that the version check announced.
class ProcedureUpdateVersion final : public ProcedureBase {
    void OnInit(ProcedureOwner& owner) override;
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

    bool m_UpdateVersionComplete = false;
    UpdateVersionListCallbacks m_UpdateVersionListCallbacks;
};

} // namespace Orbek
