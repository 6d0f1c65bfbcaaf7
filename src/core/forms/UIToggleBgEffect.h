#pragma once

#include "core/forms/ControlFaces.h"
#include "engine/ui/PointerListeners.h"

namespace Orbek {

class Toggle;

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
