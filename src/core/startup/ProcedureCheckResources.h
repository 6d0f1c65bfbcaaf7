#pragma once

#include "framework/fsm/ProcedureManager.h"

#include <cstdint>

namespace Orbek {

/// Finds out whether anything of the start-up's resource group has to be downloaded.
class ProcedureCheckResources final : public ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

    void OnCheckResourcesComplete();

    bool m_CheckResourcesComplete = false;
    bool m_NeedUpdateResources = false;
    int m_UpdateResourceCount = 0;
    std::int64_t m_UpdateResourceTotalZipLength = 0;
};

} // namespace Orbek
