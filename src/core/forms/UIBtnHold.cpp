/*
 * Counts down two timers while a button is held: a wait after the press, then the gap before each
 * action.
 */
#include "core/forms/UIBtnHold.h"

#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace Orbek {

void UIBtnHold::Configure(const Properties& properties) {
    properties.Read("setHoldDuration", setHoldDuration);
    properties.Read("preHoldTime", preHoldTime);
}

void UIBtnHold::OnCreate() {
    btn = &GetNode().GetOrAddComponent<Button>();
    currentDuration = setHoldDuration;
}

void UIBtnHold::SetHoldBtn(std::function<void()> action, float duration) {
    holdAction = std::move(action);
    setHoldDuration = duration;
}

void UIBtnHold::OnPointerDown(Vec2) {
    isHolding = btn->AcceptsInput();
    currentPreHoldTime = preHoldTime;
}

void UIBtnHold::OnUpdate() {
    // If the button stops accepting input mid-hold, both timers pause and go on from where they
    // stood.
    if (!isHolding || !holdAction || !btn->AcceptsInput())
        return;
    currentPreHoldTime -= Time::Delta();
    if (currentPreHoldTime > 0.0f)
        return;
    // The tick that ends the wait already counts here, so 0.5 s and then 0.1 s give a first action
    // after about 0.6 s.
    currentDuration -= Time::Delta();
    if (currentDuration > 0.0f)
        return;
    currentDuration = setHoldDuration;
    // A copy, because the action may set a new one.
    std::function{holdAction}();
}

void UIBtnHold::OnDeactivate() {
    isHolding = false;
    currentDuration = setHoldDuration;
}

} // namespace Orbek
