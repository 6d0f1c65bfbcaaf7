/*
 * Sends player actions to an ActionProvider and checks at start whether that service can be used.
 * The public methods funnel into Report, which uses the provider directly and does not wait for
 * the check; the check decides what App returns.
 */
#include "services/analytics/Tracking.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Properties.h"
#include "services/analytics/AnalyticsProvider.h"

namespace Orbek {

void Tracking::Configure(const Properties& properties) {
    provider = properties.FindComponent<ActionProvider>("provider");
}

void Tracking::OnStart() {
    Routines::Start(WhileAlive(), CheckDependencies());
    // The marker is written once and saved immediately, so later sessions find the key and skip
    // this.
    if (!Preferences::Get().HasKey("first_session")) {
        Preferences::Get().SetInt("first_session", 1);
        Preferences::Get().Save();
    }
}

Routine Tracking::CheckDependencies() {
    // The log belongs to the game's thread, so the worker's answer is collected here.
    std::future<std::string> check = provider->CheckDependencies();
    // A zero wait merely polls, so the game's thread is not blocked. The captured future lives in
    // the coroutine frame and outlasts the wait.
    const Until finished{[&check] { return check.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    co_await finished;
    // An empty answer means success. On a problem app stays null, which callers of App have to
    // expect.
    if (const std::string problem = check.get(); problem.empty())
        app = provider;
    else
        Log::Error("Could not resolve all analytics dependencies: {0}", problem);
}

void Tracking::Fight(const std::string& action, const std::string& fightNum) {
    Report("fight", action, &fightNum);
}

void Tracking::UIEvent(const std::string& uiActionName) {
    Report("open_ui_form", uiActionName);
}

void Tracking::GameEvent(const std::string& actionName) {
    Report("game_event", actionName);
}

void Tracking::Grade(const std::string& step, const std::string& score) {
    Report("grade", step, &score);
}

// The type doubles as the event name. A null value leaves the property out, while an empty string
// is still reported.
void Tracking::Report(const std::string& type, const std::string& name, const std::string* value) {
    PropertyMap parameters{{"action_name", name}, {"action_type", type}};
    if (value)
        parameters.push_back({"value", *value});
    provider->LogEvent(type, parameters);
}

} // namespace Orbek
