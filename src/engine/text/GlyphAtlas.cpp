#include "engine/text/GlyphAtlas.h"

#include "engine/text/Typeface.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Orbek {
namespace {

constexpr int PageSize = 2048;
constexpr int ShelfStep = 8;
/// White, so that filtering does not darken a glyph's edge.
constexpr Pixel Blank{255, 255, 255, 0};

/// The mask in white, inside a blank frame one pixel wide.
Bitmap Framed(const GlyphMask& mask) {
    Bitmap bitmap(mask.width + 2, mask.height + 2, Blank);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            bitmap.At(x + 1, y + 1).a = mask.coverage[y * mask.width + x];
    return bitmap;
}

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Typeface*>()(key.face) ^ key.glyph;
    for (const float part : {key.size, key.shift, key.outline})
        hash = hash * 1000003 + std::bit_cast<std::uint32_t>(part);
    return hash;
}

void GlyphAtlas::BeginFrame() {
    if (page == 0)
        return;
    entries.clear();
    shelves.clear();
    page = 0;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    const auto known = entries.find(key);
    return known != entries.end() ? known->second : entries.emplace(key, Add(key)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
    GlyphMask mask = key.face->Rasterize(key.glyph, key.size, key.shift);
    if (mask.coverage.empty())
        return {};
    // A text set absurdly large is left out rather than written past the page.
    const float reach = key.outline > 0 ? std::ceil(key.outline) : 0;
    if (!(static_cast<float>(std::max(mask.width, mask.height)) + 2 * reach + 2 <= PageSize))
        return {};
    if (key.outline > 0)
        mask = mask.Stroked(key.outline);

    const Bitmap patch = Framed(mask);
    Shelf& shelf = ShelfFor(patch.width, patch.height);
    if (page == std::ssize(pages))
        pages.emplace_back(Bitmap(PageSize, PageSize, Blank));
    pages[page].Write(patch, shelf.used, shelf.top);

    // The quad ends halfway into the frame: soft edges are kept, and no sample reaches a neighbour.
    const Vec2 size = Vec2(mask.width + 1, mask.height + 1);
    const Vec2 topLeft = (Vec2(shelf.used, shelf.top) + 0.5f) / float{PageSize};
    const Vec2 bottomRight = topLeft + size / float{PageSize};
    const Vec2 corner = Vec2(mask.left, mask.top - mask.height) - 0.5f;
    shelf.used += patch.width;
    return {&pages[page], {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, Rect::FromSize(corner, size)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + width <= PageSize)
            return shelf;

    int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > PageSize) {
        // This frame already points into the full page, so it is left alone until the next one.
        ++page;
        shelves.clear();
        top = 0;
    }
    return shelves.emplace_back(Shelf{top, height, 0});
}

} // namespace Orbek
