/*
 * Plays a timed full-screen break in place of a rewarded advert and reports its course through the
 * provider's signals. Loading sets the ready flag, and showing uses it up, so each show needs a
 * new load. The work runs in routines bound to this component's lifetime, and results arrive at
 * least a tick after the request.
 */
#include "services/backends/LocalAdverts.h"

#include "engine/platform/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Orbek {
namespace {

// The screen must contain a node of this name with that component, since both lookups are
// dereferenced at once.
template <class T>
T& Widget(const Node& screen, std::string_view name) {
    return *screen.FindDescendant(name)->GetComponent<T>();
}

// The delay lets the caller finish before listeners run.
Routine EmitNextTick(const Signal<>* signal) {
    co_await NextTick();
    signal->Emit();
}

} // namespace

void LocalAdverts::Configure(const Properties& properties) {
    breakTemplate = Assets::Load<ObjectTemplate>(properties.Get<std::string>("breakTemplate"));
    parent = properties.FindNode("parent");
}

void LocalAdverts::Initialize() {
    Routines::Start(WhileAlive(), EmitNextTick(&initialized));
}

void LocalAdverts::LoadRewardedAd(const std::string&) {
    Routines::Start(WhileAlive(), Load());
}

Routine LocalAdverts::Load() {
    co_await NextTick();
    ready = breakTemplate && !failLoading;
    if (ready)
        loaded.Emit();
    else
        loadFailed.Emit({"NoFill", "There is no advert to show."});
}

void LocalAdverts::ShowRewardedAd(const std::string& adUnitId) {
    Routines::Start(WhileAlive(), Show({adUnitId, "REWARDED", "Orbek", 0.0}));
}

Routine LocalAdverts::Show(AdvertInfo advert) {
    // The exchange comes first, so a display failure also uses up the loaded advert.
    if (!std::exchange(ready, false) || failDisplay) {
        co_await NextTick();
        displayFailed.Emit(advert);
        co_return;
    }

    Node& screen = breakTemplate->Instantiate(parent);
    const float formerTimeScale = Time::Scale();
    Time::SetScale(0);
    bool closedEarly = false;
    // The flag lives in this routine's frame, and the connection is tied to the screen's lifetime.
    Widget<Button>(screen, "close_btn").clicked.Connect(screen.WhileAlive(), [&closedEarly] { closedEarly = true; });
    Widget<Button>(screen, "poster").clicked.Connect(screen.WhileAlive(), [this] { clicked.Emit(); });
    Label& countdown = Widget<Label>(screen, "countdown_text");
    Image& ring = Widget<Image>(screen, "countdown_ring");

    constexpr int AllTicks = BreakSeconds * Time::TicksPerSecond;
    // Counts ticks, because the time scale is zero during the break.
    for (int left = AllTicks; left > 0 && !closedEarly; --left) {
        // Rounds up to whole seconds: at 50 ticks a second, 250 and 201 left both show 5, 200
        // shows 4 and 1 shows 1.
        countdown.SetText(std::to_string((left - 1) / Time::TicksPerSecond + 1));
        ring.SetFillAmount(static_cast<float>(left) / AllTicks);
        co_await NextTick();
        if (left == AllTicks)
            displayed.Emit();
    }

    // Time is given back first: the reward may close a popup that has its own idea of the time scale.
    screen.Destroy();
    Time::SetScale(formerTimeScale);
    // Closing early forfeits both revenue and reward, but hidden still follows as the last signal.
    if (!closedEarly) {
        revenuePaid.Emit(advert);
        rewardReceived.Emit(advert);
    }
    hidden.Emit(advert);
}

} // namespace Orbek
