#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/render/WorldRenderer.h"

namespace Orbek {

/// A skeleton in the world, its origin on the node.
///
/// Properties: those of `WorldRenderer` and `SkeletonPlayer`, `color` and `fillStrength`.
class SkeletonRenderer : public WorldRenderer, public SkeletonPlayer {
public:
    SkeletonRenderer() : SkeletonPlayer(1 / PixelsPerUnit) {}

    Color color;
    /// The hit flash: how far the figure is blended to `fillColor`, 0..1.
    float fillPhase = 0;
    Color fillColor;
    /// Scales `fillPhase`: a figure that is hit all the time would otherwise never be seen in its own colours.
    float fillStrength = 1;

    void Draw(DrawList& list, const Affine& toScreen) override;
    const Texture* BatchTexture() const override;

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Orbek
