/*
 * Gives a button its pressed face from touch until release, with nodes taken from the template by
 * name.
 */
#include "core/forms/UIBtnBgEffect.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"

namespace Orbek {

void UIBtnBgEffect::Configure(const Properties& properties) {
    faces.rest = properties.FindNode("btnBaseImg");
    faces.pressed = properties.FindNode("btnBg");
    faces.content = properties.FindNode("goInBtn");
}

void UIBtnBgEffect::OnCreate() {
    btn = &GetNode().GetOrAddComponent<Button>();
}

void UIBtnBgEffect::OnPointerDown(Vec2) {
    // A press that the button refuses shows the rest face.
    faces.ShowPressed(btn->AcceptsInput());
}

} // namespace Orbek
