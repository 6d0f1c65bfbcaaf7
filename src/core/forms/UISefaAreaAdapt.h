#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

class CanvasScaler;

/// Makes a panel whose parent covers the screen cover exactly the safe area.
class UISefaAreaAdapt : public UIElement {
protected:
    void OnActivate() override;

private:
    void OnScreenResized();
    void Adapt();

    const CanvasScaler* scaler = nullptr;
    /// The last one applied, in screen pixels.
    std::optional<Rect> safeArea;
};

} // namespace Orbek
