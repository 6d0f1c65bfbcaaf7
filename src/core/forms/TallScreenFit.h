#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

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
