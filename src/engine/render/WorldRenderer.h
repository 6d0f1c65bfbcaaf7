#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Orbek {

class DrawList;
class Texture;

/// Back to front.
enum class SortingLayer { Background, Ground, Bricks, Units, Effects, HealthBars, HealthText, Overlay };

/// Something that the camera draws while it is active: by layer, then by order, then as they became active.
///
/// Properties: `sortingLayer` (Units), `sortingOrder` (0). Subclasses that override `Configure`, `OnActivate` or
/// `OnDeactivate` call these versions too.
class WorldRenderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Units;
    int sortingOrder = 0;

    /// `toScreen` maps design pixels around the node to screen pixels.
    virtual void Draw(DrawList& list, const Affine& toScreen) = 0;
    /// The texture it draws with. Renderers of equal layer and order that share one are drawn together.
    virtual const Texture* BatchTexture() const { return nullptr; }

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Orbek
