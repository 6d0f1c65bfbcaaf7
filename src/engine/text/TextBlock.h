#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orbek {

class DrawList;
class Font;
class Properties;
struct FontMaterial;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// A text and its look: the base of `WorldText` and of the forms' labels. Setting anything is cheap; the text is laid
/// out only when it is drawn or measured. Sizes are in design pixels.
///
/// The text is UTF-8 and may hold `<color=#RRGGBB>..</color>` and `<link=id>..</link>`.
class TextBlock {
public:
    TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    virtual ~TextBlock();

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// The text as the player reads it, without tags.
    std::string PlainText() const;

    /// Without a font nothing is drawn.
    const Font* GetFont() const { return font; }
    void SetFont(const Font* value);
    /// Without a material the text is plain.
    const FontMaterial* GetFontMaterial() const { return material; }
    void SetFontMaterial(const FontMaterial* value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    /// The smallest size the text shrinks to in order to fit its box; 0 keeps the size.
    void SetMinFontSize(float value);
    void SetWrap(bool value);
    void SetAlignment(TextAlign horizontal, TextVerticalAlign vertical = TextVerticalAlign::Middle);

    /// The colour of the letters' faces; its alpha fades the outline too.
    const Color& TextColor() const { return textColor; }
    void SetTextColor(const Color& value) { textColor = value; }

    /// The box that the text needs at its full size, outline included; a wrapping text keeps within `maxWidth`.
    Vec2 MeasureText(std::optional<float> maxWidth = {}) const;
    /// Whether the text sticks out of a box of this size even when shrunk, or has a character that no face has.
    bool TextOverflows(Vec2 boxSize) const;
    /// The id of the link under `point`, which is in the same space as `box`.
    std::optional<std::string> LinkAt(const Rect& box, Vec2 point) const;

    /// Draws the text aligned in `box`; `tint` multiplies its colours.
    void DrawText(DrawList& list, const Affine& toScreen, const Rect& box, const Color& tint = {1, 1, 1, 1}) const;

protected:
    /// Reads `text`, `fontMaterial` (which brings its font), `fontSize` (32), `minFontSize`, `wrap` (false), `color`,
    /// `align` (left, center, right; center), `verticalAlign` (top, middle, bottom; middle) and `lineSpacing` (1).
    void ReadTextProperties(const Properties& properties);
    /// Called when something changes that `MeasureText` depends on.
    virtual void OnTextChanged() {}

private:
    struct Cache;

    bool IsBlank() const { return text.empty() || !font; }
    template <class Field, class Value>
    void Change(Field& field, const Value& value);
    /// Visits each glyph of the fitted lines with the place of its pen.
    template <class Visitor>
    void ForEachGlyph(const Rect& box, Visitor visit) const;
    /// The glyphs, with lines that may be for any box.
    Cache& Shaped() const;
    /// The glyphs at the size and in the lines that suit the box.
    Cache& FittedTo(Vec2 boxSize) const;
    /// Breaks the lines for one size and returns the box that they need.
    Vec2 BreakLines(float size, std::optional<float> maxWidth) const;
    /// The pen at the start of a fitted line, halfway up its capitals.
    Vec2 LineStart(const Rect& box, std::size_t line) const;
    float OutlineWidth() const;

    std::string text;
    const Font* font = nullptr;
    const FontMaterial* material = nullptr;
    float fontSize = 32;
    float minFontSize = 0;
    float lineSpacing = 1;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    Color textColor{1, 1, 1, 1};
    mutable std::unique_ptr<Cache> cache;
    /// The scale on screen at the last draw, which tells whether the text is being tweened.
    mutable std::optional<float> drawnScale;
};

} // namespace Orbek
