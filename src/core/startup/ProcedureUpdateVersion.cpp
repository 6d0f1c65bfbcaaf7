/*
 * Asks the updater for the version list, described by the four numbers that the version check
 * left, and waits for its callback. Success sets a flag, which OnUpdate turns into the change to
 * the resource check. Failure shows the update failure panel and leaves the flag false, so the
 * procedure stays.
 */
#include "core/startup/ProcedureUpdateVersion.h"

#include "core/startup/GameEntry.h"
#include "core/startup/ProcedureCheckResources.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "engine/platform/Log.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

// The callbacks are built once and handed over again on each entry. They reach the procedure
// through this, so it must outlive a running request.
void ProcedureUpdateVersion::OnInit(ProcedureOwner&) {
    m_UpdateVersionListCallbacks.onSuccess = [this](const std::string& downloadUri) {
        m_UpdateVersionComplete = true;
        Log::Info("Update version list from '{0}' success.", downloadUri);
    };
    m_UpdateVersionListCallbacks.onFailure = [](const std::string& downloadUri, const std::string& errorMessage) {
        Log::Warning("Update version list from '{0}' failure, error message is '{1}'.", downloadUri, errorMessage);
        UIUpdateResourceForm::ShowUpdateFailure();
    };
}

void ProcedureUpdateVersion::OnEnter(ProcedureOwner& owner) {
    // Reset before the request, or the success of an earlier entry would move on at once without
    // the new list.
    m_UpdateVersionComplete = false;
    const PackedFile list{.length = owner.TakeData(ProcedureKey::VersionListLength),
                          .hashCode = owner.TakeData(ProcedureKey::VersionListHashCode),
                          .zipLength = owner.TakeData(ProcedureKey::VersionListZipLength),
                          .zipHashCode = owner.TakeData(ProcedureKey::VersionListZipHashCode)};
    GameEntry::Resource().Updater().UpdateVersionList(list, m_UpdateVersionListCallbacks);
}

void ProcedureUpdateVersion::OnUpdate(ProcedureOwner& owner, float, float) {
    if (m_UpdateVersionComplete)
        owner.ChangeState<ProcedureCheckResources>();
}

} // namespace Orbek
