/*
 * Turns marked-up text into glyphs placed along one endless line, then cuts that row into lines.
 * The constructor does the shaping once; `BreakLines` may follow any number of times and replaces
 * the lines, so a span from `Lines` must not be kept across it. Lines are index ranges into the
 * glyphs, filled greedily by `TakeLine`.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Typeface.h"

#include <algorithm>

namespace Orbek {
namespace {

bool IsChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

/// English breaks after spaces and hyphens. Chinese breaks anywhere, except that punctuation stays with its words.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U" ，。、；：！？）》」』】”’…％,.;:!?)%";
    constexpr std::u32string_view NeverLast = U"（《「『【“‘(";
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    // "well-known" may break after its hyphen, "-5" and "3-4" may not.
    const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return before == U' ' || afterHyphen || IsChinese(before) || IsChinese(after);
}

} // namespace

TextLayout::TextLayout(std::string_view markup, const Font& font) {
    RichText text = RichText::Parse(markup);
    links = std::move(text.links);
    glyphs.reserve(text.characters.size());
    float pen = 0;
    for (const RichText::Character& character : text.characters) {
        // A line feed borrows the glyph of the space but keeps its code, by which `TakeLine` finds
        // it.
        const Font::Glyph shape = font.Find(character.code == U'\n' ? U' ' : character.code);
        // Glyph indices mean something only within their own face, so there is no kerning across
        // faces.
        if (!glyphs.empty() && glyphs.back().shape.face == shape.face)
            pen += shape.face->Kerning(glyphs.back().shape.index, shape.index);
        glyphs.push_back({character, shape, shape.face->Advance(shape.index), pen});
        pen += glyphs.back().advance;
    }
}

void TextLayout::BreakLines(float maxWidth) {
    lines.clear();
    cutsWord = false;
    for (std::size_t begin = 0; begin < glyphs.size();)
        begin = TakeLine(begin, maxWidth);
}

// With advances of 0.5, no kerning and a width of 2, "ab cd" overflows at `d`, goes back to the
// break before `c`, drops the space and yields "ab", 1 wide.
std::size_t TextLayout::TakeLine(std::size_t begin, float maxWidth) {
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].character.code;
        if (code == U'\n') {
            AddLine(begin, i);
            return i + 1;
        }
        // The first glyph is taken whatever its width, so every call moves on and `BreakLines`
        // ends. Spaces may hang over the edge.
        if (i == begin || code == U' ')
            continue;
        if (CanBreakBetween(glyphs[i - 1].character.code, code))
            lastBreak = i;
        if (glyphs[i].x + glyphs[i].advance - glyphs[begin].x <= maxWidth)
            continue;

        cutsWord |= lastBreak == begin;
        const std::size_t next = lastBreak == begin ? i : lastBreak;
        std::size_t end = next;
        while (end > begin && glyphs[end - 1].character.code == U' ')
            --end;
        AddLine(begin, end);
        return next;
    }
    AddLine(begin, glyphs.size());
    return glyphs.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    const float width = end > begin ? glyphs[end - 1].x + glyphs[end - 1].advance - glyphs[begin].x : 0;
    lines.push_back({begin, end, width});
}

std::span<const TextLayout::Glyph> TextLayout::GlyphsOf(const Line& line) const {
    return std::span(glyphs).subspan(line.begin, line.end - line.begin);
}

float TextLayout::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

bool TextLayout::LacksGlyph() const {
    return std::ranges::any_of(glyphs, [](const Glyph& glyph) { return glyph.shape.index == 0; });
}

} // namespace Orbek
