/*
 * Reads a sprite's settings from the template and adds it to the draw list in the chosen mode, in
 * pixels around the node.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void SpriteRenderer::Configure(const Properties& properties) {
    WorldRenderer::Configure(properties);
    sprite = Sprite::Resolve(properties.Get<std::string>("sprite"));
    properties.Read("color", color);
    properties.ReadChoice("drawMode", drawMode,
                          {{"simple", DrawMode::Simple}, {"sliced", DrawMode::Sliced}, {"tiled", DrawMode::Tiled}});
    // Only a size that is given fills the optional; otherwise it stays as it is, and Draw falls
    // back to the sprite's own size.
    if (Vec2 given(0); properties.Read("size", given))
        size = given;
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) {
    if (!sprite)
        return;
    const Vec2 pixels = size ? *size * PixelsPerUnit : sprite->size;
    // Puts the pivot at the origin: 100x40 pixels with a pivot of (0.5, 0) start at (-50, 0).
    const Rect rect = Rect::FromSize(-sprite->pivot * pixels, pixels);
    const Paint paint{.tint = color, .flash = fillPhase, .flashColor = fillColor};
    switch (drawMode) {
    case DrawMode::Simple:
        return list.AddSprite(*sprite, toScreen, rect, paint);
    case DrawMode::Sliced:
        return list.AddSliced(*sprite, toScreen, rect, paint);
    case DrawMode::Tiled:
        return list.AddTiled(*sprite, toScreen, rect, paint);
    }
}

} // namespace Orbek
