/*
 * Keeps a value from 0 to 1 and shows it through the fill's right anchor. Dragging and `SetValue`
 * share one path, which refreshes the fill before it emits `changed`; configuring emits nothing.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Properties.h"

namespace Orbek {

Slider::Slider() {
    interactable = false;
    sinks = false;
}

void Slider::Configure(const Properties& properties) {
    Control::Configure(properties);
    fill = properties.FindComponent<UIRect>("fill");
    value = Clamp01(properties.Get("value", value));
}

// Not the control's: a bar that only shows a value must not look disabled.
void Slider::OnCreate() {
    UIElement::OnCreate(); // NOLINT(bugprone-parent-virtual-call)
    RefreshFill();
}

void Slider::SetValue(float newValue) {
    // NaN never equals itself, so it would pass the check below every time.
    newValue = std::isnan(newValue) ? 0.0f : Clamp01(newValue);
    if (newValue == value)
        return;
    value = newValue;
    RefreshFill();
    changed.Emit(value);
}

void Slider::SlideTo(Vec2 screenPoint) {
    const UIRect* track = fill ? fill->ParentRect() : nullptr;
    // On a track 200 wide that starts at -100, a local x of 50 gives 0.75.
    if (track && AcceptsInput())
        SetValue((track->ScreenToLocal(screenPoint).x - track->LocalRect().min.x) / track->Width());
}

void Slider::RefreshFill() {
    if (!fill)
        return;
    fill->GetNode().SetActive(value > 0.0f);
    fill->SetAnchors(Vec2(0.0f), {value, 1.0f});
}

} // namespace Orbek
