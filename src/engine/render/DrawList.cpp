/*
 * Turns sprites, rectangles, meshes and lines into the vertices, indices and batches that a
 * renderer reads. The plain, sliced, tiled and windowed sprite calls all end in `AddPart`, which
 * adds a quad and perhaps a second one for the flash. Quads and meshes first reserve their place
 * with `Extend` and then append exactly what they announced. `Begin` has to come before a frame's
 * shapes, since both the flip to top-left coordinates and the first clip depend on the screen
 * size.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <array>
#include <cassert>

namespace Orbek {
namespace {

/// Thinner slices and tiles than this are rounding errors.
constexpr float Sliver = 1e-4f;
/// Of one repeated sprite. A whole screen of the smallest tiles that any form uses is a few thousand; a sprite made far
/// too small would ask for more quads than memory holds.
constexpr float MaxTiles = 1 << 16;

const Texture* TextureOf(const Sprite& sprite, const Paint& paint) {
    return paint.gray ? &sprite.texture->Gray() : sprite.texture;
}

// The top edge comes from `to`, because the fractions grow upwards while the result is stored from
// the top. From (0, 0) to (0.5, 1) gives the left half.
UvRect Crop(const UvRect& uv, Vec2 from, Vec2 to) {
    const Vec2 bottomLeft = uv.At(from);
    const Vec2 topRight = uv.At(to);
    return {bottomLeft.x, topRight.y, topRight.x, bottomLeft.y};
}

bool IsEmpty(const DrawList::Clip& clip) {
    return clip.right <= clip.left || clip.bottom <= clip.top;
}

} // namespace

void DrawList::Begin(Vec2 size) {
    screenSize = size;
    clearColor = {0, 0, 0, 1};
    // The whole screen lies at the bottom of the stack and has to stay there, because the drawing
    // calls read `clips.back()` unchecked.
    clips.assign(1, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    batches.clear();
    vertices.clear();
    indices.clear();
}

// Flipping y makes the rectangle's lower corner the clip's bottom and its upper corner the clip's
// top. Both corners are clamped to the outer clip, so a rectangle beside it collapses to an empty
// clip: with an outer clip of 0..100, a span of 120..150 becomes 100..100.
void DrawList::PushClip(const Rect& screenRect) {
    const Clip outer = clips.back();
    const Vec2 min(outer.left, outer.top);
    const Vec2 max(outer.right, outer.bottom);
    const glm::ivec2 bottomLeft = glm::round(glm::min(glm::max(FromTop(screenRect.min), min), max));
    const glm::ivec2 topRight = glm::round(glm::min(glm::max(FromTop(screenRect.max), min), max));
    clips.push_back({bottomLeft.x, topRight.y, topRight.x, bottomLeft.y});
}

void DrawList::PopClip() {
    assert(clips.size() > 1);
    clips.pop_back();
}

bool DrawList::IsVisible(const Affine& toScreen, const Rect& rect) const {
    const Clip& clip = clips.back();
    // `FromTop` is its own inverse, so here it takes the clip back to coordinates from the bottom
    // left, the space that `toScreen` maps to.
    const Rect area{FromTop({clip.left, clip.bottom}), FromTop({clip.right, clip.top})};
    return !area.Intersection(toScreen.Bounds(rect)).Empty();
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, const Paint& paint) {
    AddSprite(sprite, toScreen, sprite.Bounds(), paint);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint) {
    AddPart(sprite, toScreen, rect, {0, 0}, {1, 1}, paint);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint) {
    if (rect.Empty())
        return;
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // The lower limit avoids a division by zero for a sprite without borders. With borders of 20
    // and 20 in a rectangle 30 wide, `room.x` is 0.75 and each border is drawn 15 wide. The
    // smaller ratio of the two axes applies to both.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(Sliver));
    const float fit = std::min({1.0f, room.x, room.y});

    const std::array<Vec2, 4> edges{rect.min, rect.min + low * fit, rect.max - high * fit, rect.max};
    // The cuts ignore `fit`: a shrunken border still shows its full part of the image.
    const std::array<Vec2, 4> cuts{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect slice{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (slice.Width() > Sliver && slice.Height() > Sliver)
                AddPart(sprite, toScreen, slice, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}, paint);
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint) {
    // One unit of the window is one copy, so a sprite 100 wide in a rectangle 250 wide gets a
    // window of 0..2.5: two whole copies and a half.
    AddWindow(sprite, toScreen, rect, {Vec2(0), rect.Size() / sprite.size}, paint);
}

void DrawList::AddWindow(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Rect& window,
                         const Paint& paint) {
    // Written as a negation so that an area that is not a number is rejected too.
    if (window.Empty() || !(window.Size().x * window.Size().y <= MaxTiles))
        return;
    const auto place = [&](Vec2 point) { return rect.min + (point - window.min) / window.Size() * rect.Size(); };
    // The nudge keeps a rounding error from adding a row or column of almost empty tiles: a window
    // that ends at 2.00001 stops after tile 1 instead of starting tile 2.
    const glm::ivec2 first = glm::floor(window.min + Sliver);
    const glm::ivec2 end = glm::ceil(window.max - Sliver);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 tile(x, y);
            // Only the tiles at the window's edge are cut. In a window of 0..2.5 the third tile
            // covers 2..2.5 and so shows 0..0.5 of the sprite.
            const Rect part = window.Intersection(Rect::FromSize(tile, Vec2(1)));
            AddPart(sprite, toScreen, {place(part.min), place(part.max)}, part.min - tile, part.max - tile, paint);
        }
    }
}

void DrawList::AddPart(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Vec2 from, Vec2 to,
                       const Paint& paint) {
    const Texture* texture = TextureOf(sprite, paint);
    AddQuad(texture, Crop(sprite.uv, from, to), toScreen, rect, Pixel::From(paint.tint));
    if (paint.flash > 0 && sprite.flashUv) {
        // The tint's alpha is a factor, so the flash fades together with the sprite. A flash of
        // 0.5 in an opaque colour over a tint of alpha 0.5 is drawn with alpha 0.25. Its quad uses
        // the same texture and clip as the sprite's and therefore stays in the same batch.
        const Color flash = paint.flashColor.WithAlpha(paint.flashColor.a * paint.flash * paint.tint.a);
        AddQuad(texture, Crop(*sprite.flashUv, from, to), toScreen, rect, Pixel::From(flash));
    }
}

void DrawList::AddQuad(const Texture* texture, const UvRect& uv, const Affine& toScreen, const Rect& rect,
                       Pixel color) {
    if (color.a == 0 || IsEmpty(clips.back()))
        return;
    // Comes before the insertions, because a new batch takes the current sizes of both arrays as
    // its start.
    const int first = Extend(texture, clips.back(), 4, 6);
    // Clockwise from the top left, as seen in the shape's own space. The two triangles share the
    // diagonal from the first corner to the third.
    vertices.insert(vertices.end(), {{FromTop(toScreen.Point({rect.min.x, rect.max.y})), color, {uv.left, uv.top}},
                                     {FromTop(toScreen.Point(rect.max)), color, {uv.right, uv.top}},
                                     {FromTop(toScreen.Point({rect.max.x, rect.min.y})), color, {uv.right, uv.bottom}},
                                     {FromTop(toScreen.Point(rect.min)), color, {uv.left, uv.bottom}}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddRect(const Affine& toScreen, const Rect& rect, const Color& color) {
    AddQuad(nullptr, {}, toScreen, rect, Pixel::From(color));
}

// The entries of `triangles` count from the start of `corners` and have to stay below its size.
// They are shifted by `first`, as the batch may already hold other shapes.
void DrawList::AddMesh(const Sprite* sprite, const Affine& toScreen, std::span<const MeshVertex> corners,
                       std::span<const int> triangles, const Paint& paint) {
    if (triangles.empty() || IsEmpty(clips.back()))
        return;
    const int first = Extend(sprite ? TextureOf(*sprite, paint) : nullptr, clips.back(),
                             static_cast<int>(corners.size()), static_cast<int>(triangles.size()));
    for (const MeshVertex& corner : corners) {
        // SDL drops a whole draw call for one coordinate outside the texture.
        const Vec2 uv = sprite ? sprite->uv.At(glm::clamp(corner.uv, 0.0f, 1.0f)) : Vec2(0);
        vertices.push_back({FromTop(toScreen.Point(corner.position)), Pixel::From(corner.color * paint.tint), uv});
    }
    for (const int corner : triangles)
        indices.push_back(first + corner);
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, const Color& color) {
    const Vec2 along = Direction(to - from);
    // The transform's x axis is the whole way from `from` to `to`, and its y axis is one pixel
    // across it. A line from (0, 0) to (10, 0) with a width of 2 thus covers x 0..10 and y -1..1.
    AddRect({to - from, {-along.y, along.x}, from}, {{0, -width / 2}, {1, width / 2}}, color);
}

// Looks only at the last batch, which keeps the drawing order. A quad that joins a batch of 4
// vertices raises its count to 8 and gets 4 back, so its indices become 4, 5, 6, 4, 6, 7.
int DrawList::Extend(const Texture* texture, const Clip& clip, int vertexCount, int indexCount) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, static_cast<int>(vertices.size()), 0, static_cast<int>(indices.size()), 0});
    Batch& batch = batches.back();
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    return batch.vertexCount - vertexCount;
}

} // namespace Orbek
