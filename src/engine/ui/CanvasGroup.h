#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

/// Fades a subtree and switches its input off.
class CanvasGroup : public UIElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// Controls that are not interactable still stop taps.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    void Influence(UIContext& context) const override;

protected:
    void Configure(const Properties& properties) override;

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTaps = true;
};

} // namespace Orbek
