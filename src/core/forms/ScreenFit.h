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

/// For a page laid out for a tall screen: scales it down on shorter ones, and gives it the height that then fills its
/// parent. It follows the window as that is resized.
class TallScreenFit : public UIElement {
public:
    static float ScaleFor(Vec2 safeAreaSize);

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    void Fit();
};

} // namespace Orbek
