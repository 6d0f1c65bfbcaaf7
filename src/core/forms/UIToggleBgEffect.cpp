/*
 * Redraws the faces from the toggle's own state on every change, activation and release, so that
 * state decides what stays visible.
 */
#include "core/forms/UIToggleBgEffect.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Toggle.h"

namespace Orbek {

void UIToggleBgEffect::Configure(const Properties& properties) {
    faces.rest = properties.FindNode("toggleBaseImg");
    faces.pressed = properties.FindNode("toggleBg");
    faces.content = properties.FindNode("goInToggle");
}

void UIToggleBgEffect::OnCreate() {
    toggle = &GetNode().GetOrAddComponent<Toggle>();
    toggle->changed.Connect(WhileAlive(), [this](bool) { ShowState(); });
    ShowState();
}

void UIToggleBgEffect::OnPointerDown(Vec2) {
    // This is only a preview: if the toggle is still off at release, `ShowState` brings the rest
    // face back.
    if (toggle->AcceptsInput())
        faces.ShowPressed(true);
}

void UIToggleBgEffect::ShowState() {
    faces.ShowPressed(toggle->IsOn());
}

} // namespace Orbek
