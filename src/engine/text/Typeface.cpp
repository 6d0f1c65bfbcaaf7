#include "engine/text/Typeface.h"

#include "engine/platform/Assets.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include <stb/stb_truetype.h>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Orbek {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

} // namespace

/// FreeType draws the glyphs; stb_truetype reads the metrics, because it knows the kerning tables of modern fonts.
struct Typeface::File {
    using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

    std::string bytes;
    Library library{nullptr, FT_Done_FreeType};
    /// Goes with `library`.
    FT_Face face = nullptr;
    stbtt_fontinfo metrics{};
    /// One font unit as a fraction of the font size.
    float unit = 0;
    /// The line's middle above the baseline, in font units.
    float middle = 0;
};

Typeface::Typeface(Settings faceSettings) : settings(std::move(faceSettings)) {}

Typeface::~Typeface() = default;

Typeface::File& Typeface::Open() const {
    if (file)
        return *file;

    auto opened = std::make_unique<File>();
    opened->bytes = Assets::ReadBytes(settings.assetPath);
    const auto* bytes = reinterpret_cast<const unsigned char*>(opened->bytes.data());
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    opened->library.reset(library);
    if (FT_New_Memory_Face(library, bytes, std::ssize(opened->bytes), 0, &opened->face) != 0 ||
        !stbtt_InitFont(&opened->metrics, bytes, stbtt_GetFontOffsetForIndex(bytes, 0)))
        throw std::runtime_error("'" + settings.assetPath + "' is not a font");
    opened->unit = settings.scale / opened->face->units_per_EM;

    FT_Load_Char(opened->face, settings.centerOn, FT_LOAD_NO_SCALE);
    const FT_Glyph_Metrics& centered = opened->face->glyph->metrics;
    opened->middle = static_cast<float>(centered.horiBearingY) - static_cast<float>(centered.height) / 2;

    file = std::move(opened);
    return *file;
}

unsigned Typeface::IndexOf(char32_t character) const {
    return FT_Get_Char_Index(Open().face, character);
}

float Typeface::Advance(unsigned glyph) const {
    const File& font = Open();
    int advance = 0;
    stbtt_GetGlyphHMetrics(&font.metrics, static_cast<int>(glyph), &advance, nullptr);
    return static_cast<float>(advance) * font.unit + settings.embolden;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    const File& font = Open();
    const int units = stbtt_GetGlyphKernAdvance(&font.metrics, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(units) * font.unit;
}

GlyphMask Typeface::Rasterize(unsigned glyph, float pixelSize, float shift) const {
    const File& font = Open();
    const FT_GlyphSlot slot = font.face->glyph;
    FT_Set_Char_Size(font.face, 0, std::lround(pixelSize * settings.scale * Subpixels), 0, 0);
    if (FT_Load_Glyph(font.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // Emboldening grows a glyph up and to the right. The baseline lands on a whole pixel, which keeps it crisp.
    const float growth = settings.embolden * pixelSize;
    const float baseline = std::round(font.middle * font.unit * pixelSize + growth / 2);
    if (growth > 0)
        FT_Outline_Embolden(&slot->outline, std::lround(growth * Subpixels));
    FT_Outline_Translate(&slot->outline, std::lround(shift * Subpixels), std::lround(-baseline * Subpixels));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphMask mask{
        slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (int row = 0; row < mask.height; ++row) {
        const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), first, first + mask.width);
    }
    return mask;
}

} // namespace Orbek
