#include "engine/render/SpriteAtlas.h"

#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"
#include "engine/render/AtlasLimits.h"
#include "engine/render/TexturePreloader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

// The largest index is some 15 KB.
constexpr JsonLimits Limits{.maxBytes = 2 << 20, .maxDepth = 16};

UvRect ReadUv(const nlohmann::json& rect, const Texture& page) {
    const auto [x, y, width, height] = rect.get<std::array<float, 4>>();
    const Vec2 size(page.Width(), page.Height());
    if (!(x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= size.x && y + height <= size.y))
        throw std::runtime_error(fmt::format("a sprite lies outside its {0}x{1} page", size.x, size.y));
    return {x / size.x, y / size.y, (x + width) / size.x, (y + height) / size.y};
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, Texture& page) {
    Sprite sprite;
    sprite.name = name;
    sprite.texture = &page;
    sprite.uv = ReadUv(entry.at("rect"), page);
    sprite.size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
    sprite.pivot = {entry.at("pivot").at(0).get<float>(), entry.at("pivot").at(1).get<float>()};
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    sprite.border = {left, top, right, bottom};
    if (entry.contains("flashRect"))
        sprite.flashUv = ReadUv(entry["flashRect"], page);
    return sprite;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& assetPath) {
    const bool fromUpdate = Assets::IsReplaced(assetPath);
    auto atlas = std::make_shared<SpriteAtlas>(Assets::ReadJson(assetPath, Limits), assetPath);
    // Only the shipped pages are trusted to be what their index says until they are drawn.
    for (const Texture& page : atlas->pages)
        if (fromUpdate || Assets::IsReplaced(page.AssetPath()))
            page.Verify();
    for (const Texture& page : atlas->pages)
        TexturePreloader::Get().Add(page);
    return Assets::Pin(std::move(atlas));
}

SpriteAtlas::SpriteAtlas(const nlohmann::json& index, std::string_view assetPath) {
    for (const nlohmann::json& page : index.at("pages")) {
        const auto [width, height] = page.at("size").get<std::array<int, 2>>();
        if (width <= 0 || height <= 0 || width > MaxPageSide || height > MaxPageSide)
            throw std::runtime_error(fmt::format("a page of {0}x{1} pixels is out of bounds", width, height));
        const std::string file = page.at("file");
        std::string pagePath = std::filesystem::path(assetPath).replace_filename(file).string();
        pages.emplace_back(Assets::Locate(pagePath), pagePath, width, height);
    }
    for (const auto& [name, entry] : index.at("sprites").items())
        sprites.emplace(name, ReadSprite(name, entry, pages.at(entry.at("page").get<std::size_t>())));
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    const auto entry = sprites.find(name);
    return entry == sprites.end() ? nullptr : &entry->second;
}

} // namespace Orbek
