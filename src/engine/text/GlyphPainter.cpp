/*
 * Turns a font glyph into a textured quad through the shared GlyphAtlas. The constructor settles
 * once per text whether glyphs sit on the pixel grid or are stretched, and at which size they are
 * rasterised. Draw then builds the atlas key and placement to match.
 */
#include "engine/text/GlyphPainter.h"

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace Orbek {
namespace {

constexpr float MinStretchedSize = 16;
/// Up to this size, letter spacing rounded to whole pixels would look uneven.
constexpr float FineSpacingSize = 40;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

bool IsUpright(const Affine& transform) {
    // Relative to the horizontal scale, so a zero or mirrored one never passes as upright.
    const float tolerance = transform.x.x * 0.002f;
    return std::abs(transform.x.y) < tolerance && std::abs(transform.y.x) < tolerance &&
           std::abs(transform.x.x - transform.y.y) < tolerance;
}

/// The next size up among those half an octave apart.
float StretchedSize(float size) {
    const float bounded = std::clamp(size, MinStretchedSize, GlyphAtlas::MaxSize);
    // A size of 50 becomes 64, and 40 becomes 45, so text is shrunk from the raster size rather
    // than enlarged, up to MaxSize.
    return std::round(std::exp2(std::ceil(std::log2(bounded) * 2) / 2));
}

} // namespace

GlyphPainter::GlyphPainter(DrawList& target, const Affine& transform, float size, bool steady)
    : list(target), toScreen(transform), fontSize(size) {
    const Vec2 scale = toScreen.Scale();
    const float screenSize = fontSize * std::max(scale.x, scale.y);
    onPixelGrid = steady && IsUpright(toScreen) && screenSize >= 1 && screenSize <= GlyphAtlas::MaxSize;
    rasterSize = onPixelGrid ? RoundTo(screenSize, 0.5f) : StretchedSize(screenSize);
}

void GlyphPainter::Draw(const Font::Glyph& glyph, Vec2 pen, Pixel color, float outline, float drop) const {
    GlyphAtlas::Key key{glyph.face, glyph.index, rasterSize, 0, outline * rasterSize};
    Affine placement;
    if (onPixelGrid) {
        const Vec2 point = toScreen.Point(pen);
        // Quarter steps leave at most four shifts per glyph: 10.3 becomes 10.25, placed at 10 with
        // a shift of 0.25.
        const float x = RoundTo(point.x, rasterSize < FineSpacingSize ? 0.25f : 1.0f);
        placement.origin = {std::floor(x), std::round(point.y) - std::round(drop * rasterSize)};
        key.shift = x - placement.origin.x;
    } else {
        // Atlas bounds are in raster pixels; this scale brings them back to the text's space
        // before `toScreen` applies.
        placement = toScreen * Affine::From(pen - Vec2(0, drop * fontSize), 0, Vec2(fontSize / rasterSize));
    }
    if (const GlyphAtlas::Entry& entry = GlyphAtlas::Get().Find(key); entry.texture)
        list.AddQuad(entry.texture, entry.uv, placement, entry.bounds, color);
}

} // namespace Orbek
