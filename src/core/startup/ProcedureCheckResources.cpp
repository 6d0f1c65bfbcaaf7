/*
 * Has the updater check the resources, condenses the state of the start-up group into a few
 * fields, and moves on to the download or straight to the preload. The callback only records the
 * result; the change of state waits for OnUpdate, which is handed the owner.
 */
#include "core/startup/ProcedureCheckResources.h"

#include "core/startup/GameEntry.h"
#include "core/startup/ProcedurePreload.h"
#include "core/startup/ProcedureUpdateResources.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "engine/platform/Log.h"
#include "framework/resources/ResourceManager.h"
#include "framework/updates/ResourceUpdater.h"

namespace Orbek {

// The fields are set back before the check starts, so a callback that came within the call would
// not have its result wiped.
void ProcedureCheckResources::OnEnter(ProcedureOwner&) {
    m_CheckResourcesComplete = false;
    m_NeedUpdateResources = false;
    m_UpdateResourceCount = 0;
    m_UpdateResourceTotalZipLength = 0;
    GameEntry::Resource().Updater().CheckResources([this] { OnCheckResourcesComplete(); });
}

void ProcedureCheckResources::OnCheckResourcesComplete() {
    // Without the group the complete flag stays false, so OnUpdate keeps returning and the
    // procedure stays here.
    const auto group = GameEntry::Resource().Updater().GetResourceGroup(StartupResourceGroup);
    if (!group) {
        Log::Error("has no resource group '{0}',", StartupResourceGroup);
        UIUpdateResourceForm::ShowUpdateFailure();
        return;
    }
    m_CheckResourcesComplete = true;
    m_NeedUpdateResources = !group->Ready();
    // With 120 resources in the group and 100 of them ready, 20 are left to update.
    m_UpdateResourceCount = group->TotalCount - group->ReadyCount;
    m_UpdateResourceTotalZipLength = group->TotalZipLength;
    Log::Info("Check resources complete, '{0}' resources need to update,  unzip length is '{1}'.",
              m_UpdateResourceCount, group->TotalLength - group->ReadyLength);
}

void ProcedureCheckResources::OnUpdate(ProcedureOwner& owner, float, float) {
    if (!m_CheckResourcesComplete)
        return;
    if (m_NeedUpdateResources) {
        // Passed through the owner's data, because the next procedure is another object and can
        // not see these fields.
        owner.SetData(ProcedureKey::UpdateResourceCount, m_UpdateResourceCount);
        owner.ChangeState<ProcedureUpdateResources>();
    } else {
        owner.ChangeState<ProcedurePreload>();
    }
}

} // namespace Orbek
