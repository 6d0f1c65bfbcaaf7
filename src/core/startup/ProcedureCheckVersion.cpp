/*
 * Asks the server for the newest release, gives the updater the address prefix from the answer,
 * and lets it judge whether the local version list is out of date. The web request's events set
 * the flags and OnUpdate acts on them, going to the update of the version list or straight to the
 * check of the resources. After a failure the complete flag stays false, so OnUpdate does not move
 * on.
 */
#include "core/startup/ProcedureCheckVersion.h"

#include "core/startup/BuiltinDataComponent.h"
#include "core/startup/GameEntry.h"
#include "core/startup/ProcedureCheckResources.h"
#include "core/startup/ProcedureUpdateVersion.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "core/util/GameJsonHelper.h"
#include "engine/base/Excerpt.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Log.h"
#include "engine/platform/Version.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/WebRequestManager.h"
#include "framework/updates/ResourceUpdater.h"

#include <boost/algorithm/string/replace.hpp>

namespace Orbek {
namespace {

/// The platform is one that the server serves, or the game would not have started in this mode.
std::string CheckVersionAddress(const BuildInfo& build) {
    const std::string deployed = Deployment::Text("CheckVersionUrl");
    // A deployed address goes before the one in the build info. Every "{0}" is replaced, so
    // "v/{0}/info" becomes "v/P/info" on a platform named P.
    return boost::replace_all_copy(deployed.empty() ? build.CheckVersionUrl : deployed, "{0}",
                                   Deployment::Text("platform"));
}

} // namespace

void ProcedureCheckVersion::OnEnter(ProcedureOwner&) {
    m_CheckVersionComplete = false;
    m_NeedUpdateVersion = false;
    m_VersionInfo.reset();
    // Subscribed before the request is added, so that no answer can come without a listener.
    events.Subscribe(this, &ProcedureCheckVersion::OnWebRequestSuccess);
    events.Subscribe(this, &ProcedureCheckVersion::OnWebRequestFailure);

    if (const auto& build = GameEntry::BuiltinData().BuildInfo()) {
        // The request carries this procedure as its user data, which is how both handlers tell its
        // answer from those to other requests.
        GameEntry::WebRequest().AddWebRequest(CheckVersionAddress(*build), this);
    } else {
        Log::Error("Can not check the version without build info.");
        UIUpdateResourceForm::ShowUpdateFailure();
    }
}

void ProcedureCheckVersion::OnWebRequestSuccess(const WebRequestSuccessEventArgs& e) {
    if (e.UserData != this)
        return;
    m_VersionInfo = GameJsonHelper::ToObject<VersionInfo>(e.ResponseBytes, VersionInfo::Limits);
    if (!m_VersionInfo) {
        Log::Error("Parse VersionInfo failure.");
        UIUpdateResourceForm::ShowUpdateFailure();
        return;
    }
    // The build info can be dereferenced here, because the request is sent only when it is
    // present.
    Log::Info("Latest game version is '{0} ({1})', local game version is '{2} ({3})'.",
              Excerpt(m_VersionInfo->LatestGameVersion), m_VersionInfo->InternalGameVersion, ApplicationVersion(),
              GameEntry::BuiltinData().BuildInfo()->InternalGameVersion);

    ResourceUpdater& updater = GameEntry::Resource().Updater();
    // Turns backslashes into slashes, so "a\b" becomes "a/b". The prefix is set whatever the
    // version check says: even with a current list, resources may still have to be downloaded.
    updater.SetUpdatePrefixUri(boost::replace_all_copy(m_VersionInfo->UpdatePrefixUri, "\\", "/"));
    m_CheckVersionComplete = true;
    m_NeedUpdateVersion =
        updater.CheckVersionList(m_VersionInfo->InternalResourceVersion) == CheckVersionListResult::NeedUpdate;
}

void ProcedureCheckVersion::OnWebRequestFailure(const WebRequestFailureEventArgs& e) {
    if (e.UserData == this) {
        Log::Warning("Check version failure, error message is '{0}'.", e.ErrorMessage);
        UIUpdateResourceForm::ShowUpdateFailure();
    }
}

void ProcedureCheckVersion::OnUpdate(ProcedureOwner& owner, float, float) {
    if (!m_CheckVersionComplete)
        return;
    if (!m_NeedUpdateVersion)
        return owner.ChangeState<ProcedureCheckResources>();
    // The version info is present here, because the complete flag is raised only after it has been
    // parsed. The next procedure gets the length and hash of the list, both plain and zipped,
    // through the owner's data.
    owner.SetData(ProcedureKey::VersionListLength, m_VersionInfo->VersionListLength);
    owner.SetData(ProcedureKey::VersionListHashCode, m_VersionInfo->VersionListHashCode);
    owner.SetData(ProcedureKey::VersionListZipLength, m_VersionInfo->VersionListZipLength);
    owner.SetData(ProcedureKey::VersionListZipHashCode, m_VersionInfo->VersionListZipHashCode);
    owner.ChangeState<ProcedureUpdateVersion>();
}

// Ends the subscriptions made in OnEnter, so that the handlers are not called for a procedure that
// has been left.
void ProcedureCheckVersion::OnLeave(ProcedureOwner&, bool) {
    events.UnSubscribeAll();
}

} // namespace Orbek
