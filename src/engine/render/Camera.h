#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Orbek {

class DrawList;

/// An upright orthographic view of the world, centred on its node and filling the screen. Screen points are pixels and
/// viewport points 0..1, both from the bottom left.
///
/// Properties: `orthographicSize`, `clearColor`.
class Camera : public Component {
public:
    /// Half the view's height in world units.
    float orthographicSize = 5;
    Color clearColor = Color::FromRgb(0x241B3A);
    /// Emitted when the world has been drawn and the forms have not: the moment for `DrawLine`.
    Signal<DrawList&> rendered;

    /// The camera that draws: the one that became active last. Null when there is none.
    static Camera* Main();

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Affine WorldToScreen() const;
    /// The part of the world that is on screen.
    Rect View() const;

    /// A hairline between two world points, for this frame only.
    void DrawLine(DrawList& list, Vec2 from, Vec2 to, const Color& color) const;

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Orbek
