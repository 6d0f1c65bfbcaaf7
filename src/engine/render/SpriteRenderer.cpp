#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void SpriteRenderer::Configure(const Properties& properties) {
    WorldRenderer::Configure(properties);
    sprite = Sprite::Resolve(properties.Get<std::string>("sprite"));
    properties.Read("color", color);
    properties.Read("flipX", flipX);
    properties.Read("flipY", flipY);
    properties.ReadChoice("drawMode", drawMode,
                          {{"simple", DrawMode::Simple}, {"sliced", DrawMode::Sliced}, {"tiled", DrawMode::Tiled}});
    if (Vec2 given(0); properties.Read("size", given))
        size = given;
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) {
    if (!sprite)
        return;
    const Vec2 pixels = size ? *size * PixelsPerUnit : sprite->size;
    const Rect rect = Rect::FromSize(-sprite->pivot * pixels, pixels);
    const Affine flipped = toScreen * Affine::From(Vec2(0), 0, {flipX ? -1 : 1, flipY ? -1 : 1});
    const Paint paint{.tint = color, .flash = fillPhase, .flashColor = fillColor};
    switch (drawMode) {
    case DrawMode::Simple:
        return list.AddSprite(*sprite, flipped, rect, paint);
    case DrawMode::Sliced:
        return list.AddSliced(*sprite, flipped, rect, paint);
    case DrawMode::Tiled:
        return list.AddTiled(*sprite, flipped, rect, paint);
    }
}

} // namespace Orbek
