#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/UIElement.h"

namespace Orbek {

class Image;
struct Sprite;

/// Base of what the player operates. It catches taps on its whole rectangle and sinks while it is pressed.
class Control : public UIElement, public PressListener {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, and so is every group above it.
    bool AcceptsInput() const;

    /// What the image shows while the control is not interactable. Without one it turns gray.
    void SetDisabledSprite(const Sprite* value);

    bool CatchesTaps() const override { return true; }
    void Influence(UIContext& context) const override;
    void OnPointerDown(Vec2) override { pressed = AcceptsInput(); }
    void OnPointerUp() override { pressed = false; }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnDeactivate() override { pressed = false; }

    /// What the image shows in place of its own sprite while the control is interactable.
    virtual const Sprite* StateSprite() const { return nullptr; }
    void RefreshImage();

    bool interactable = true;
    bool sinks = true;

private:
    /// Shows the control's state; may be null.
    Image* image = nullptr;
    const Sprite* disabledSprite = nullptr;
    bool pressed = false;
    bool grayed = false;
};

} // namespace Orbek
