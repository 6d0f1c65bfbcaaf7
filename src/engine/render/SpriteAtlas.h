#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <deque>
#include <map>
#include <nlohmann/json_fwd.hpp>

namespace Orbek {

class AssetSource;

/// Named sprites packed into a few textures: a ".spriteatlas" asset.
class SpriteAtlas {
public:
    static std::shared_ptr<SpriteAtlas> Load(AssetSource& files);
    /// `files` names where the index lies; its pages are beside it.
    SpriteAtlas(const nlohmann::json& index, AssetSource& files);

    /// Null for an unknown name.
    const Sprite* GetSprite(std::string_view name) const;

private:
    std::deque<Texture> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};

} // namespace Orbek
