/*
 * Draws a sprite through a movable window, and draws nothing while no sprite is resolved.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void RawImage::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    sprite = Sprite::Resolve(properties.Get<std::string>("sprite"));
    // A corner followed by a size: 0, 0, 2, 1 shows two copies side by side.
    if (Vec4 uv; properties.Read("uvRect", uv))
        window = Rect::FromSize({uv[0], uv[1]}, {uv[2], uv[3]});
}

void RawImage::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    if (sprite)
        list.AddWindow(*sprite, toScreen, GetRect().LocalRect(), window, {.tint = Tint(alpha)});
}

} // namespace Orbek
