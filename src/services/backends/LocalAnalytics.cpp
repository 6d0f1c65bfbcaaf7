/*
 * Records analytics events in a local journal and, when a server address is set, posts the same
 * line there. Track adds the stored super properties, and Record does the writing, logging and
 * sending. A session marker in the preferences lets the next start tell an install or a crash from
 * a normal exit.
 */
#include "services/backends/LocalAnalytics.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"

namespace Orbek {
namespace {

/// Absent before the first session, and still `Running` after one that never ended properly.
constexpr std::string_view SessionKey = "analytics_session";
enum Session { Ended = 0, Running = 1 };

// Saved at once, so that the marker survives a crash.
void StoreSession(Session session) {
    Preferences::Get().SetInt(SessionKey, session);
    Preferences::Get().Save();
}

} // namespace

void LocalAnalytics::Init(std::string id, std::string url, Mode newMode) {
    appId = std::move(id);
    serverUrl = std::move(url);
    mode = newMode;
}

// The old marker must be read before Running overwrites it, or every start would look like one
// after a crash.
void LocalAnalytics::EnableAutoTrack(unsigned events) {
    automatic = events;
    if (!Preferences::Get().HasKey(SessionKey))
        TrackIfAutomatic(AppInstall, "app_install");
    else if (Preferences::Get().GetInt(SessionKey) == Running)
        TrackIfAutomatic(AppCrash, "app_crash");
    TrackIfAutomatic(AppStart, "app_start");
    StoreSession(Running);
}

void LocalAnalytics::OnDestroy() {
    // Without automatic tracking no session was opened here, so the marker is left alone.
    if (automatic == 0)
        return;
    TrackIfAutomatic(AppEnd, "app_end");
    StoreSession(Ended);
}

void LocalAnalytics::TrackIfAutomatic(AutoTrack kind, std::string_view event) {
    if (automatic & kind)
        Track(event, {});
}

void LocalAnalytics::SetSuperProperties(const PropertyMap& properties) {
    // Stored with its leading comma, ready for splicing into a journal line. A new call replaces
    // the whole set.
    superField = ",\"super\":" + ToJson(properties);
}

void LocalAnalytics::SetUserProperties(const PropertyMap& properties) {
    Record("user_set", properties, {});
}

void LocalAnalytics::Track(std::string_view event, const PropertyMap& properties) {
    Record(event, properties, superField);
}

void LocalAnalytics::Record(std::string_view event, const PropertyMap& properties, std::string_view extraFields) {
    const std::string line = journal.Write(event, properties, extraFields);
    if (logging)
        Log::Info("Analytics: {0} {1}", event, ToJson(properties));
    // The journal line is already written by now, so an empty address skips just the posting.
    if (serverUrl.empty())
        return;
    std::string body = ToJson({{"appId", appId}, {"debug", mode == Mode::Debug}});
    // The line is already JSON; passing it through ToJson would quote it as a string. Spliced in,
    // data becomes a nested object.
    body.insert(body.size() - 1, ",\"data\":" + line);
    requests.Send({.url = serverUrl, .jsonBody = std::move(body)});
}

} // namespace Orbek
