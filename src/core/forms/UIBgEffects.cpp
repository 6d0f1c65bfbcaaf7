/*
 * Swaps the faces of buttons and toggles and shifts their content to match. The components decide
 * when, from presses and state, and ControlFaces does the moving.
 */
#include "core/forms/UIBgEffects.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Orbek {

void ControlFaces::ShowPressed(bool value) {
    if (rest)
        rest->SetActive(!value);
    if (!pressed)
        return;
    pressed->SetActive(value);
    if (!content)
        return;
    // Taking off the last shift makes repeated calls harmless. With content at (0, 0) and the
    // pressed face at (0, -6), the first press moves it to (0, -6); a second finds the rest at (0,
    // 0) again and changes nothing.
    const Vec2 restPosition = content->LocalPosition() - contentShift;
    contentShift = value ? pressed->LocalPosition() - restPosition : Vec2(0.0f);
    content->SetLocalPosition(restPosition + contentShift);
}

void UIBtnBgEffect::Configure(const Properties& properties) {
    faces.rest = properties.FindNode("btnBaseImg");
    faces.pressed = properties.FindNode("btnBg");
    faces.content = properties.FindNode("goInBtn");
}

void UIBtnBgEffect::OnCreate() {
    btn = &GetNode().GetOrAddComponent<Button>();
}

void UIBtnBgEffect::OnPointerDown(Vec2) {
    // A button that refuses input gets its rest face.
    faces.ShowPressed(btn->AcceptsInput());
}

void UIToggleBgEffect::Configure(const Properties& properties) {
    faces.rest = properties.FindNode("toggleBaseImg");
    faces.pressed = properties.FindNode("toggleBg");
    faces.content = properties.FindNode("goInToggle");
}

void UIToggleBgEffect::OnCreate() {
    toggle = &GetNode().GetOrAddComponent<Toggle>();
    toggle->changed.Connect(WhileAlive(), [this](bool) { ShowState(); });
    // The signal reports only changes, so the starting state is shown here.
    ShowState();
}

void UIToggleBgEffect::OnPointerDown(Vec2) {
    if (toggle->AcceptsInput())
        faces.ShowPressed(true);
}

void UIToggleBgEffect::ShowState() {
    faces.ShowPressed(toggle->IsOn());
}

} // namespace Orbek
