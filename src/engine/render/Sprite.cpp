/*
 * Makes a sprite of a whole texture, or looks one up in an atlas by a reference of path, '#' and
 * name.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace Orbek {

Sprite Sprite::Of(Texture& texture) {
    Sprite sprite;
    sprite.texture = &texture;
    sprite.size = {texture.Width(), texture.Height()};
    return sprite;
}

const Sprite* Sprite::Resolve(std::string_view reference) {
    if (reference.empty())
        return nullptr;
    // Without a '#' this is npos: the whole reference is then the path, and mark + 1 wraps to 0,
    // so it is the name too.
    const std::size_t mark = reference.find('#');
    const auto atlas = Assets::Load<SpriteAtlas>(std::string(reference.substr(0, mark)));
    const Sprite* sprite = atlas ? atlas->GetSprite(reference.substr(mark + 1)) : nullptr;
    if (atlas && !sprite)
        Log::Error("There is no sprite '{0}'.", Excerpt(reference));
    return sprite;
}

} // namespace Orbek
