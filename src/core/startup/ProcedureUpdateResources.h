#pragma once

#include "core/events/EventSubscriber.h"
#include "engine/base/Lifetime.h"
#include "framework/fsm/ProcedureManager.h"
#include "framework/updates/ResourceUpdateEvents.h"

namespace Orbek {

class UIUpdateResourceForm;

/// Downloads what the start-up's resource group lacks, and shows the progress on a loading screen of its own.
class ProcedureUpdateResources final : public ProcedureBase {
    struct UpdateLengthData {
        std::string Name;
        int TotalZipLength = 0;
        /// Received so far.
        int Length = 0;
    };

    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void StartUpdateResources();
    void OnUpdateResourcesComplete(bool success);
    void OnResourceUpdateStart(const ResourceUpdateStartEventArgs& e);
    void OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& e);
    void OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& e);
    void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& e);
    /// Null, with a warning, when no such download has started.
    UpdateLengthData* StartedDownload(const std::string& name);
    void RefreshProgress() const;

    bool m_UpdateResourcesComplete = false;
    int m_UpdateCount = 0;
    int m_UpdateSuccessCount = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    Handle<UIUpdateResourceForm> m_UpdateResourceForm;
    EventSubscriber events;
};

} // namespace Orbek
