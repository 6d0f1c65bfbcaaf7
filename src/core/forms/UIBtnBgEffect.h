/*
 * Joins press events to a pair of button faces: a press may show the pressed one, while release,
 * activation and deactivation all go back to rest.
 */
#pragma once

#include "core/forms/ControlFaces.h"
#include "engine/ui/PointerListeners.h"

namespace Orbek {

class Button;

/// Shows a button's pressed face while it is held.
class UIBtnBgEffect : public Component, public PressListener {
public:
    void OnPointerDown(Vec2) override;
    void OnPointerUp() override { faces.ShowPressed(false); }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnActivate() override { faces.ShowPressed(false); }
    // Also undoes the content's shift if the node is switched off mid-press.
    void OnDeactivate() override { faces.ShowPressed(false); }

private:
    Button* btn = nullptr;
    ControlFaces faces;
};

} // namespace Orbek
