#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <span>

namespace Orbek {

/// A text turned into glyphs and broken into lines. Lengths are fractions of the font size, so trying another size
/// only means breaking the lines again.
class TextLayout {
public:
    struct Glyph {
        RichText::Character character;
        Font::Glyph shape;
        float advance = 0;
        /// The pen's place if the whole text were one line.
        float x = 0;
    };

    /// The glyphs `[begin, end)`, without the spaces at which the line was broken.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    TextLayout(std::string_view markup, const Font& font);

    /// Breaks at line feeds and wherever a line would grow beyond `maxWidth`, which may be infinite.
    void BreakLines(float maxWidth);

    std::span<const Line> Lines() const { return lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const;
    const std::string& Link(int index) const { return links[static_cast<std::size_t>(index)]; }
    /// The longest line.
    float Width() const;
    /// Whether a word was too long for a line and had to be cut.
    bool CutsWord() const { return cutsWord; }
    bool LacksGlyph() const;

private:
    /// Adds the line that starts at `begin` and returns where the next one starts.
    std::size_t TakeLine(std::size_t begin, float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);

    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
    std::vector<Line> lines;
    bool cutsWord = false;
};

} // namespace Orbek
