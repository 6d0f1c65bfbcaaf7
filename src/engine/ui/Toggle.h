#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Orbek {

/// Among the toggles below it, turning one on turns the others off, and a tap never turns one off.
class ToggleGroup : public Component {};

/// A control that is on or off. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Does nothing when the toggle is so already. In a group, the one that was on reports its change first.
    void SetOn(bool value);

    void OnClick(Vec2) override;

    Signal<bool> changed;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    const Sprite* StateSprite() const override { return isOn ? onSprite : nullptr; }

private:
    ToggleGroup* Group() const { return GetNode().GetComponentInParents<ToggleGroup>(); }
    void RefreshLook();

    bool isOn = false;
    const Sprite* onSprite = nullptr;
    Node* onNode = nullptr;
};

} // namespace Orbek
