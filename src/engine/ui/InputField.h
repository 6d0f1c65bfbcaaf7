#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

#include <string>

namespace Orbek {

class Label;

/// One line that the player types after tapping it.
class InputField : public Control, public KeyListener {
public:
    InputField() { sinks = false; }

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    void OnClick(Vec2) override;
    void OnKey(const InputEvent& event) override;
    void OnFocusLost() override;

    /// With the text, on Enter and on a press elsewhere.
    Signal<const std::string&> editEnded;

protected:
    void Configure(const Properties& properties) override;
    void OnDeactivate() override;

private:
    void SetEditing(bool value);
    void RefreshLook();

    Label* label = nullptr;
    Node* placeholder = nullptr;
    std::string text;
    bool editing = false;
};

} // namespace Orbek
