#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/Font.h"

namespace Orbek {

class DrawList;

/// Draws the glyphs of one text. Upright text of a steady size is rasterised for exactly the pixels it lands on. Text
/// that turns or grows is stretched from one of a few sizes, so that a tween does not rasterise it anew every frame.
class GlyphPainter {
public:
    /// `toScreen` maps the text's space, in which the font is `fontSize` high, to screen pixels.
    GlyphPainter(DrawList& list, const Affine& toScreen, float fontSize, bool steady);

    /// `pen` is in the text's space; `outline` and `drop` are fractions of the font size.
    void Draw(const Font::Glyph& glyph, Vec2 pen, Pixel color, float outline = 0, float drop = 0) const;

private:
    DrawList& list;
    Affine toScreen;
    float fontSize;
    float rasterSize;
    bool onPixelGrid;
};

} // namespace Orbek
