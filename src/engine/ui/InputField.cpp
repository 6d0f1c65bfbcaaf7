/*
 * Edits a line of text from key events while `editing` is set, which a tap does if input is
 * accepted. Every change of the text or of that flag ends in `RefreshLook`, which updates the
 * label and the placeholder.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Label.h"

namespace Orbek {
namespace {

// Removes a whole UTF-8 character: for the bytes C3 A9 it drops the continuation byte A9 first,
// then the lead byte C3.
std::string WithoutLastCharacter(std::string text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace

void InputField::Configure(const Properties& properties) {
    Control::Configure(properties);
    label = properties.FindComponent<Label>("label");
    placeholder = properties.FindNode("placeholder");
}

void InputField::SetText(std::string value) {
    text = std::move(value);
    RefreshLook();
}

void InputField::OnClick(Vec2) {
    SetEditing(AcceptsInput());
}

void InputField::OnKey(const InputEvent& event) {
    if (!editing)
        return;
    if (event.kind == InputEvent::Kind::Text)
        SetText(text + event.text);
    else if (event.kind == InputEvent::Kind::Backspace)
        SetText(WithoutLastCharacter(text));
    else
        OnFocusLost();
}

void InputField::OnFocusLost() {
    if (!editing)
        return;
    // Cleared before the signal, so a listener sees a finished field and a second loss of focus
    // emits nothing.
    SetEditing(false);
    editEnded.Emit(text);
}

// Ends editing without emitting `editEnded`.
void InputField::OnDeactivate() {
    Control::OnDeactivate();
    SetEditing(false);
}

void InputField::SetEditing(bool value) {
    editing = value;
    RefreshLook();
}

void InputField::RefreshLook() {
    if (label)
        label->SetText(editing ? text + '|' : text);
    if (placeholder)
        placeholder->SetActive(text.empty() && !editing);
}

} // namespace Orbek
