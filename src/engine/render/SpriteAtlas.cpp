#include "engine/render/SpriteAtlas.h"

#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"
#include "engine/render/AtlasLimits.h"
#include "engine/render/TexturePreloader.h"

#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <set>

namespace Orbek {
namespace {

// The largest index is some 15 KB.
constexpr JsonLimits Limits{.maxBytes = 2 << 20, .maxDepth = 16};

/// Beyond the pivots that the art uses, which lie in -1.3..1, and within what still shows near its place.
constexpr double MaxPivotReach = 4;

/// A number of the index as it is written, refused unless it lies in `low`..`high` and, for `whole`, has no fraction,
/// before it is converted.
double Number(const nlohmann::json& value, std::string_view what, double low, double high, bool whole = false) {
    const double number = value.is_number() ? value.get<double>() : std::nan("");
    if (!(number >= low && number <= high) || (whole && number != std::floor(number)))
        throw std::runtime_error(
            fmt::format("{0} of {1} is not a number in {2}..{3}", what, Excerpt(value.dump()), low, high));
    return number;
}

template <std::size_t Count>
std::array<float, Count> Numbers(const nlohmann::json& values, std::string_view what, double low, double high,
                                 bool whole = false) {
    if (!values.is_array() || values.size() != Count)
        throw std::runtime_error(fmt::format("{0} is not {1} numbers", what, Count));
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = static_cast<float>(Number(values[i], what, low, high, whole));
    return numbers;
}

UvRect ReadUv(const nlohmann::json& rect, const Texture& page) {
    const Vec2 size(page.Width(), page.Height());
    const auto [x, y, width, height] = Numbers<4>(rect, "a sprite's rect", 0, MaxPageSide);
    if (!(x + width <= size.x && y + height <= size.y))
        throw std::runtime_error(fmt::format("a sprite lies outside its {0}x{1} page", size.x, size.y));
    return {x / size.x, y / size.y, (x + width) / size.x, (y + height) / size.y};
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, std::deque<Texture>& pages) {
    Sprite sprite;
    sprite.name = name;
    sprite.texture = &pages[static_cast<std::size_t>(
        Number(entry.at("page"), "a sprite's page", 0, static_cast<double>(pages.size()) - 1, true))];
    sprite.uv = ReadUv(entry.at("rect"), *sprite.texture);
    // A sprite of less than a pixel vanishes, and tiled it covers the screen with millions of copies.
    const auto [width, height] = Numbers<2>(entry.at("size"), "a sprite's size", 1, MaxPageSide);
    sprite.size = {width, height};
    const auto [pivotX, pivotY] = Numbers<2>(entry.at("pivot"), "a sprite's pivot", -MaxPivotReach, 1 + MaxPivotReach);
    sprite.pivot = {pivotX, pivotY};
    if (entry.contains("border")) {
        const auto [left, top, right, bottom] = Numbers<4>(entry["border"], "a sprite's border", 0, MaxPageSide);
        if (left + right > width || top + bottom > height)
            throw std::runtime_error(fmt::format("the border of sprite '{0}' is wider than the sprite", Excerpt(name)));
        sprite.border = {left, top, right, bottom};
    }
    if (entry.contains("flashRect"))
        sprite.flashUv = ReadUv(entry["flashRect"], *sprite.texture);
    return sprite;
}

std::set<std::string> SpriteNames(const nlohmann::json& index) {
    std::set<std::string> names;
    for (const auto& [name, entry] : index.at("sprites").items())
        names.insert("the sprite '" + name + "'");
    return names;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(AssetSource& files) {
    const nlohmann::json index = files.ReadJson(Limits);
    auto atlas = std::make_shared<SpriteAtlas>(index, files);
    TexturePreloader& preloader = TexturePreloader::Get();
    // Only the shipped pages are trusted to be what their index says until they are drawn. What an update's are
    // decoded into is kept for their first draw.
    if (files.HandedOutUpdate()) {
        // The templates name the sprites that the shipped index has.
        if (std::optional<AssetSource> shippedFiles = files.Shipped())
            AssetSource::RequireAllOf(SpriteNames(shippedFiles->ReadJson(Limits)), SpriteNames(index));
        std::size_t bytes = 0;
        for (const Texture& page : atlas->pages)
            bytes += page.Bytes();
        preloader.CheckRoomForUpdate(bytes);
        for (const Texture& page : atlas->pages)
            page.Verify();
        preloader.TakeRoomForUpdate(bytes);
    }
    for (const Texture& page : atlas->pages)
        preloader.Add(page);
    return Assets::Pin(std::move(atlas));
}

SpriteAtlas::SpriteAtlas(const nlohmann::json& index, AssetSource& files) {
    for (const nlohmann::json& page : index.at("pages")) {
        const auto [width, height] = Numbers<2>(page.at("size"), "a page's size", 1, MaxPageSide, true);
        const std::string file = page.at("file");
        std::string pagePath = files.Beside(file);
        pages.emplace_back(files.Locate(pagePath), pagePath, static_cast<int>(width), static_cast<int>(height));
    }
    for (const auto& [name, entry] : index.at("sprites").items())
        sprites.emplace(name, ReadSprite(name, entry, pages));
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    const auto entry = sprites.find(name);
    return entry == sprites.end() ? nullptr : &entry->second;
}

} // namespace Orbek
