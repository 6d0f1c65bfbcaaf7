#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace Orbek {

/// A sprite in the world, its pivot on the node.
///
/// Properties: `sprite`, `color`, `drawMode` (simple, sliced, tiled), `size`.
class SpriteRenderer : public WorldRenderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    const Sprite* sprite = nullptr;
    Color color;
    DrawMode drawMode = DrawMode::Simple;
    /// In world units; without one the sprite has its design size.
    std::optional<Vec2> size;
    /// The hit flash: how far the sprite is blended to `fillColor`, 0..1.
    float fillPhase = 0;
    Color fillColor;

    void Draw(DrawList& list, const Affine& toScreen) override;
    const Texture* BatchTexture() const override { return sprite ? sprite->texture : nullptr; }

protected:
    void Configure(const Properties& properties) override;
};

} // namespace Orbek
