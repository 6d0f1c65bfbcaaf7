/*
 * Floats a tip once per call, with the node's active state as the lock against overlapping runs.
 */
#include "screens/common/RisingTip.h"

#include "core/forms/UIBehavior.h"
#include "core/sound/SoundExtension.h"
#include "engine/tween/Tween.h"

namespace Orbek {

bool ShowRisingTip(const UIBehavior& widgets, const Lifetime& lifetime) {
    constexpr float Seconds = 1.5f;
    Node& tip = widgets.Get<Node>("fullTipsBg");
    if (tip.ActiveSelf())
        return false;
    SoundExtension::PlaySound(EnumSound::button);
    // The last run left the tip at "endPoint", so it is put back before it is shown.
    tip.SetWorldPosition(widgets.Get<Node>("startPoint").WorldPosition());
    tip.SetActive(true);
    Tween::Move(tip, widgets.Get<Node>("endPoint").WorldPosition(), Seconds)
        .Then([&tip] { tip.SetActive(false); })
        .Play(lifetime);
    return true;
}

} // namespace Orbek
