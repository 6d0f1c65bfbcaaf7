/*
 * Shows a panel whenever the browser reports an unopened page, and hides it after a fixed wait.
 */
#include "core/forms/PageNotice.h"

#include "engine/platform/Browser.h"
#include "engine/scene/Node.h"
#include "engine/scene/Properties.h"

namespace Orbek {
namespace {

constexpr float ShownSeconds = 3.0f;

} // namespace

void PageNotice::Configure(const Properties& properties) {
    if (Node* node = properties.FindNode("panel"))
        panel = *node;
}

void PageNotice::OnCreate() {
    Browser::Unopened().Connect(WhileAlive(), [this] { Show(); });
}

void PageNotice::Show() {
    if (!panel)
        return;
    panel->SetActive(true);
    // A notice shown again at 2 s must end the earlier wait, which would otherwise hide the panel
    // 1 s later.
    hiding.Kill();
    // The settings may be opened over a paused battle.
    hiding = Tween::Wait(ShownSeconds)
                 .Then([this] {
                     // Checked again, since the panel may have gone during the wait.
                     if (panel)
                         panel->SetActive(false);
                 })
                 .Unscaled()
                 .Play(WhileAlive());
}

} // namespace Orbek
