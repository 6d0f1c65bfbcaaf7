/*
 * Holds an on/off state and mirrors it in an image and an optional node. Turning one on switches
 * off the others of its group before it emits its own change.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void Toggle::Configure(const Properties& properties) {
    Control::Configure(properties);
    properties.Read("isOn", isOn);
    onSprite = Sprite::Resolve(properties.Get<std::string>("onSprite"));
    onNode = properties.FindNode("onNode");
}

void Toggle::OnCreate() {
    Control::OnCreate();
    RefreshLook();
}

void Toggle::SetOn(bool value) {
    if (isOn == value)
        return;
    isOn = value;
    RefreshLook();
    if (ToggleGroup* group = Group(); group && value) {
        for (Toggle* other : group->GetNode().GetComponentsInChildren<Toggle>())
            if (other != this && other->Group() == group)
                other->SetOn(false);
    }
    changed.Emit(value);
}

void Toggle::OnClick(Vec2) {
    // In a group this asks for on each time, which `SetOn` ignores when it is on already.
    if (AcceptsInput())
        SetOn(!isOn || Group());
}

void Toggle::RefreshLook() {
    RefreshImage();
    if (onNode)
        onNode->SetActive(isOn);
}

} // namespace Orbek
