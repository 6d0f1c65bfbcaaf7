/*
 * Lays out a marked-up text on demand, shrinks it to fit a box, draws it and finds the link under
 * a point. `Shaped` builds the glyphs when the cache is empty, and `FittedTo` picks the size and
 * lines for a box. `LineStart` and `ForEachGlyph` read both straight from the cache, so `FittedTo`
 * must run before them. `MeasureText` breaks the same layout for its own width and therefore
 * forgets the fitted box.
 */
#include "engine/text/TextBlock.h"

#include "engine/platform/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/TextLayout.h"

#include <limits>

namespace Orbek {
namespace {

/// From one line to the next, as a fraction of the font size. A single line is as high as its font size.
constexpr float LinePitch = 1.15f;
/// Lets a text fit the box that was measured for it, whatever the rounding.
constexpr float Slack = 0.5f;

Color RaisedTo(float floor, const Color& color) {
    return {std::max(color.r, floor), std::max(color.g, floor), std::max(color.b, floor), color.a};
}

} // namespace

struct TextBlock::Cache {
    TextLayout layout;
    /// The box that the lines, `size` and `fits` are for.
    std::optional<Vec2> box{};
    float size = 0;
    bool fits = true;
};

// Defined here because the `unique_ptr` member needs the whole of `Cache`, which the header only
// declares.
TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::ReadTextProperties(const Properties& properties) {
    properties.Read("text", text);
    if (std::string path; properties.Read("fontMaterial", path)) {
        material = Assets::Load<FontMaterial>(path).get();
        font = material ? material->font : nullptr;
    }
    properties.Read("fontSize", fontSize);
    properties.Read("minFontSize", minFontSize);
    properties.Read("lineSpacing", lineSpacing);
    properties.Read("wrap", wrap);
    properties.Read("color", textColor);
    properties.ReadChoice("align", align,
                          {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    using enum TextVerticalAlign;
    properties.ReadChoice("verticalAlign", verticalAlign, {{"top", Top}, {"middle", Middle}, {"bottom", Bottom}});
    cache.reset();
}

// An equal value keeps the cache and calls nobody. Otherwise the cache goes before
// `OnTextChanged`, so that an override that measures gets the new text.
template <class Field, class Value>
void TextBlock::Change(Field& field, const Value& value) {
    if (field == value)
        return;
    field = value;
    cache.reset();
    OnTextChanged();
}

void TextBlock::SetText(std::string_view value) {
    Change(text, value);
}

void TextBlock::SetFont(const Font* value) {
    Change(font, value);
}

void TextBlock::SetFontMaterial(const FontMaterial* value) {
    Change(material, value);
}

void TextBlock::SetFontSize(float value) {
    Change(fontSize, value);
}

void TextBlock::SetMinFontSize(float value) {
    Change(minFontSize, value);
}

void TextBlock::SetWrap(bool value) {
    Change(wrap, value);
}

// Alignment enters only in `LineStart`, at each use, so the cached lines stay valid and the
// measured size is the same.
void TextBlock::SetAlignment(TextAlign horizontal, TextVerticalAlign vertical) {
    align = horizontal;
    verticalAlign = vertical;
}

std::string TextBlock::PlainText() const {
    return RichText::Parse(text).plain;
}

float TextBlock::OutlineWidth() const {
    return material ? material->outlineWidth : 0;
}

TextBlock::Cache& TextBlock::Shaped() const {
    if (!cache)
        cache = std::make_unique<Cache>(Cache{TextLayout(text, *font)});
    return *cache;
}

Vec2 TextBlock::BreakLines(float size, std::optional<float> maxWidth) const {
    TextLayout& layout = Shaped().layout;
    const float outlines = 2 * OutlineWidth();
    layout.BreakLines(wrap && maxWidth ? (*maxWidth + Slack) / size - outlines
                                       : std::numeric_limits<float>::infinity());
    const auto lines = static_cast<float>(layout.Lines().size());
    return Vec2(layout.Width() + outlines, 1 + (lines - 1) * LinePitch * lineSpacing) * size;
}

// Tries sizes one pixel apart and ends on the smallest: from 32 with a minimum of 29.5 it tries
// 32, 31, 30 and 29.5. If the last fails too, its lines are kept and `fits` is false. A cut word
// counts as not fitting, even if the box has room.
TextBlock::Cache& TextBlock::FittedTo(Vec2 boxSize) const {
    Cache& fitted = Shaped();
    if (fitted.box == boxSize)
        return fitted;

    fitted.box = boxSize;
    const float smallest = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
    for (fitted.size = fontSize;; fitted.size = std::max(smallest, fitted.size - 1)) {
        const Vec2 excess = BreakLines(fitted.size, boxSize.x) - boxSize;
        fitted.fits = excess.x <= Slack && excess.y <= Slack && !fitted.layout.CutsWord();
        if (fitted.fits || fitted.size <= smallest)
            return fitted;
    }
}

// Each line is aligned by its own width, the block by its whole height, with y pointing up. Two
// lines at size 20 and pitch 23 are 43 high; in the middle of a box of 60 that leaves 8.5 above,
// so the pens lie 18.5 and 41.5 below the top.
Vec2 TextBlock::LineStart(const Rect& box, std::size_t line) const {
    const auto lines = cache->layout.Lines();
    const float size = cache->size;
    const float pitch = size * LinePitch * lineSpacing;
    const float inset = size * OutlineWidth();
    const Vec2 spare =
        box.Size() - Vec2(lines[line].width * size + 2 * inset, size + static_cast<float>(lines.size() - 1) * pitch);
    // The alignments count 0, 1, 2 from the left and from the top.
    const Vec2 before = spare * Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.0f;
    return {box.min.x + before.x + inset, box.max.y - before.y - size / 2 - static_cast<float>(line) * pitch};
}

Vec2 TextBlock::MeasureText(std::optional<float> maxWidth) const {
    if (IsBlank())
        return {0, fontSize};
    // The lines are about to be broken for another width, so the next `FittedTo` must not take
    // them for its own.
    Shaped().box.reset();
    return BreakLines(fontSize, maxWidth);
}

bool TextBlock::TextOverflows(Vec2 boxSize) const {
    return !IsBlank() && (!FittedTo(boxSize).fits || cache->layout.LacksGlyph());
}

std::optional<std::string> TextBlock::LinkAt(const Rect& box, Vec2 point) const {
    if (IsBlank())
        return std::nullopt;
    const Cache& fitted = FittedTo(box.Size());
    // Half the pitch up and down, so the areas of neighbouring lines meet without a gap.
    const float reach = fitted.size * LinePitch * lineSpacing / 2;
    std::optional<std::string> found;
    ForEachGlyph(box, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
        const Rect area{pen - Vec2(0, reach), pen + Vec2(glyph.advance * fitted.size, reach)};
        if (glyph.character.link != RichText::NoLink && area.Contains(point))
            found = fitted.layout.Link(glyph.character.link);
    });
    return found;
}

template <class Visitor>
void TextBlock::ForEachGlyph(const Rect& box, Visitor visit) const {
    const auto lines = cache->layout.Lines();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const Vec2 start = LineStart(box, line);
        const auto glyphs = cache->layout.GlyphsOf(lines[line]);
        // `x` runs on through the whole text, so each line subtracts that of its first glyph. An
        // empty line never reaches `front`.
        for (const TextLayout::Glyph& glyph : glyphs)
            visit(glyph, start + Vec2((glyph.x - glyphs.front().x) * cache->size, 0));
    }
}

void TextBlock::DrawText(DrawList& list, const Affine& toScreen, const Rect& box, const Color& tint) const {
    const float alpha = textColor.a * tint.a;
    if (IsBlank() || alpha <= 0)
        return;

    const float scale = glm::length(toScreen.x);
    // A change of more than a ten-thousandth since the last draw means that the scale is moving.
    // The first draw counts as steady.
    const bool steady = std::abs(drawnScale.value_or(scale) - scale) <= scale * 1e-4f;
    drawnScale = scale;
    const GlyphPainter painter(list, toScreen, FittedTo(box.Size()).size, steady);

    // All outlines go first, or each would cut into the letter before it.
    if (OutlineWidth() > 0) {
        // An outline lies under its whole letter, so it fades first, or it would darken a half-faded face.
        const Pixel ink = Pixel::From(material->outlineColor * tint.WithAlpha(alpha * alpha * alpha));
        ForEachGlyph(box, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
            painter.Draw(glyph.shape, pen, ink, material->outlineWidth, material->outlineDrop);
        });
    }
    const float faceFloor = material ? material->faceFloor : 0;
    ForEachGlyph(box, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
        // The text's own alpha is already in `alpha`: 0.5 under a tint of 0.8 gives 0.4, and would
        // give 0.2 if it were counted here again. The tint comes after the floor and can still
        // darken the face.
        const Color face = RaisedTo(faceFloor, glyph.character.color.value_or(textColor.WithAlpha(1)));
        painter.Draw(glyph.shape, pen, Pixel::From(face * tint.WithAlpha(alpha)));
    });
}

} // namespace Orbek
