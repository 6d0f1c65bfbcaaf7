#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

/// Keeps a root canvas over the whole screen, scaled so that it is always as wide as the design.
class CanvasScaler : public UIElement {
public:
    static constexpr Vec2 ReferenceResolution{750.0f, 1334.0f};

    /// Screen pixels in one design pixel.
    static float ScaleFactor();

protected:
    void OnCreate() override;

private:
    void FitScreen();
};

} // namespace Orbek
