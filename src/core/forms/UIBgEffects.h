#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerListeners.h"

namespace Orbek {

class Button;
class Toggle;

/// The two faces of a control, of which one shows, and the content that moves along. Each may be missing.
struct ControlFaces {
    Node* rest = nullptr;
    Node* pressed = nullptr;
    Node* content = nullptr;

    /// Moves the content to where the pressed face is, or back.
    void ShowPressed(bool value);

private:
    /// A shift rather than a rest position, which would go stale when the control is resized.
    Vec2 contentShift{0.0f};
};

/// Shows a button's pressed face while it is held.
class UIBtnBgEffect : public Component, public PressListener {
public:
    void OnPointerDown(Vec2) override;
    void OnPointerUp() override { faces.ShowPressed(false); }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnActivate() override { faces.ShowPressed(false); }
    void OnDeactivate() override { faces.ShowPressed(false); }

private:
    Button* btn = nullptr;
    ControlFaces faces;
};

/// Shows a toggle's pressed face while it is on or held.
class UIToggleBgEffect : public Component, public PressListener {
public:
    void OnPointerDown(Vec2) override;
    void OnPointerUp() override { ShowState(); }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnActivate() override { ShowState(); }

private:
    void ShowState();

    Toggle* toggle = nullptr;
    ControlFaces faces;
};

} // namespace Orbek
