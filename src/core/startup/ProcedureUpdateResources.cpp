/*
 * Runs the download of the start-up group and turns the updater's events into one progress value.
 * Entering resets the state, subscribes and starts the updater; the events then keep a list with
 * one entry for each started download, from which the bar is computed anew after a change. The
 * completion callback only sets a flag, and OnUpdate changes to the preload when it sees it. After
 * a failed update the flag stays false, so the procedure remains with the failure panel.
 */
#include "core/startup/ProcedureUpdateResources.h"

#include "core/startup/BuiltinDataComponent.h"
#include "core/startup/GameEntry.h"
#include "core/startup/ProcedurePreload.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "engine/base/Excerpt.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/resources/ResourceManager.h"
#include "framework/updates/ResourceUpdater.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

void WarnOfInvalid(const std::string& name) {
    Log::Warning("Update resource '{0}' is invalid.", Excerpt(name));
}

} // namespace

// Clears what an earlier run may have left, and subscribes before starting the updater, since an
// event missed at the start would make the later ones for that name look invalid.
void ProcedureUpdateResources::OnEnter(ProcedureOwner& owner) {
    m_UpdateResourcesComplete = false;
    m_UpdateCount = owner.TakeData(ProcedureKey::UpdateResourceCount);
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    m_UpdateResourceForm = {};
    events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateStart);
    events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateChanged);
    events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateSuccess);
    events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateFailure);
    StartUpdateResources();
}

void ProcedureUpdateResources::StartUpdateResources() {
    // Without a template the handle stays empty; the download still runs, and RefreshProgress
    // skips the display.
    if (const ObjectTemplate* form = GameEntry::BuiltinData().UpdateResourceFormTemplate())
        m_UpdateResourceForm = form->Instantiate().GetComponent<UIUpdateResourceForm>();
    TDTracking::Instance().GameStartLoad(Clock::Now());
    Log::Info("Start update resources...");
    GameEntry::Resource().Updater().UpdateResources(StartupResourceGroup,
                                                    [this](bool success) { OnUpdateResourcesComplete(success); });
}

// Has no owner at hand with which to change the state, so success is left in the flag for
// OnUpdate. The end of the load is reported to analytics in both cases, to match the start
// reported by StartUpdateResources.
void ProcedureUpdateResources::OnUpdateResourcesComplete(bool success) {
    if (success) {
        m_UpdateResourcesComplete = true;
        Log::Info("Update resources complete with no errors.");
    } else {
        Log::Error("Update resources complete with errors.");
        UIUpdateResourceForm::ShowUpdateFailure();
    }
    TDTracking::Instance().GameFinishLoad(Clock::Now());
}

// A new name gets an entry with nothing received. A second start for a name still in the list is
// warned about and sets its received length back to 0, so that its bytes are not counted twice.
void ProcedureUpdateResources::OnResourceUpdateStart(const ResourceUpdateStartEventArgs& e) {
    const auto earlier = std::ranges::find(m_UpdateLengthData, e.Name, &UpdateLengthData::Name);
    if (earlier == m_UpdateLengthData.end()) {
        m_UpdateLengthData.push_back({e.Name, e.ZipLength});
        return;
    }
    WarnOfInvalid(e.Name);
    earlier->Length = 0;
    RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& e) {
    if (UpdateLengthData* download = StartedDownload(e.Name)) {
        // The event carries the length received so far, so it replaces the old value and is not
        // added to it.
        download->Length = e.CurrentLength;
        RefreshProgress();
    }
}

void ProcedureUpdateResources::OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& e) {
    Log::Info("Update resource '{0}' success.", e.Name);
    if (UpdateLengthData* download = StartedDownload(e.Name)) {
        // Sets the full length, so the entry counts as complete even if the last change event
        // reported less.
        download->Length = e.ZipLength;
        ++m_UpdateSuccessCount;
        RefreshProgress();
    }
}

void ProcedureUpdateResources::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& e) {
    Log::Write(e.Final ? LogLevel::Error : LogLevel::Info,
               fmt::format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.",
                           Excerpt(e.Name), Excerpt(e.DownloadUri, LongExcerptBytes), e.ErrorMessage, e.RetryCount));
    // A download that will be retried loses its entry, so that its next start counts as new and
    // not as a duplicate. With 100 of 600 and 300 of 400 received, the bar stands at 400 / 1000 =
    // 0.4; when the first one fails, it goes to 300 / 400 = 0.75. After a final failure the entry
    // stays.
    if (!e.Final && StartedDownload(e.Name)) {
        std::erase_if(m_UpdateLengthData, [&](const UpdateLengthData& download) { return download.Name == e.Name; });
        RefreshProgress();
    }
}

// The pointer leads into the vector, so it holds only until an entry is added or erased. The
// handlers use it at once and do not keep it.
ProcedureUpdateResources::UpdateLengthData* ProcedureUpdateResources::StartedDownload(const std::string& name) {
    const auto found = std::ranges::find(m_UpdateLengthData, name, &UpdateLengthData::Name);
    if (found == m_UpdateLengthData.end()) {
        WarnOfInvalid(name);
        return nullptr;
    }
    return &*found;
}

// Only downloads that have started are in the list, so the total grows with each new one and the
// bar can move backwards.
void ProcedureUpdateResources::RefreshProgress() const {
    // The lengths are int, but their sum may not fit one: two files of 1,500,000,000 bytes make
    // 3,000,000,000, above the limit of 2,147,483,647 for 32 bits.
    std::int64_t received = 0;
    std::int64_t total = 0;
    for (const UpdateLengthData& download : m_UpdateLengthData) {
        received += download.Length;
        total += download.TotalZipLength;
    }
    // The total is 0 while the list is empty, as after the only download has failed and awaits its
    // retry; the bar then shows 0 and there is no division by zero.
    if (m_UpdateResourceForm)
        m_UpdateResourceForm->SetProgress(total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0.0f);
}

void ProcedureUpdateResources::OnUpdate(ProcedureOwner& owner, float, float) {
    if (m_UpdateResourcesComplete)
        owner.ChangeState<ProcedurePreload>();
}

void ProcedureUpdateResources::OnLeave(ProcedureOwner&, bool) {
    // The handle is emptied before the node is destroyed, so RefreshProgress can no longer reach
    // the form.
    if (const auto form = std::exchange(m_UpdateResourceForm, {}))
        form->GetNode().Destroy();
    events.UnSubscribeAll();
}

} // namespace Orbek
