#include "engine/text/Typeface.h"

#include "engine/base/BigEndian.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/core.h>
#include <ft2build.h>
#include <stb/stb_truetype.h>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Orbek {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

/// The Chinese face, the largest, is some 5 MB.
constexpr std::size_t MaxFileBytes = 32 << 20;
/// What the format allows.
constexpr int MinUnitsPerEm = 16;
constexpr int MaxUnitsPerEm = 16384;
/// A capital or the centring character of a face that the game can set is some 0.7 to 1 em high, and no letter's
/// advance comes near the most. Beyond these the glyphs are specks, or giants that take all the memory.
constexpr float MinCapital = 0.25f;
constexpr float MaxCapital = 2;
constexpr float MaxAdvance = 4;

/// Whether the first face's tables lie within the file. stb_truetype reads them without looking, so a file cut short
/// must not reach it.
bool TablesFit(std::string_view bytes) {
    std::size_t face = 0;
    if (bytes.starts_with("ttcf")) {
        if (bytes.size() < 16)
            return false;
        face = BigEndian(bytes, 12, 4);
    }
    if (face > bytes.size() || bytes.size() - face < 12)
        return false;
    const std::size_t tables = BigEndian(bytes, face + 4, 2);
    if ((bytes.size() - face - 12) / 16 < tables)
        return false;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t record = face + 12 + table * 16;
        const std::uint64_t end = std::uint64_t{BigEndian(bytes, record + 8, 4)} + BigEndian(bytes, record + 12, 4);
        if (end > bytes.size())
            return false;
    }
    return true;
}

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

std::unique_ptr<Typeface::File> Typeface::Opened(const Settings& settings) {
    auto opened = std::make_unique<File>();
    auto bytes = Files::ReadUpTo(settings.file, MaxFileBytes);
    if (!bytes)
        throw std::runtime_error("'" + settings.assetPath + "' is missing or unreadable");
    if (bytes->size() > MaxFileBytes)
        throw std::runtime_error(fmt::format("'{0}' is longer than {1} bytes", settings.assetPath, MaxFileBytes));
    opened->bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(opened->bytes.data());
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    opened->library.reset(library);
    if (FT_New_Memory_Face(library, data, std::ssize(opened->bytes), 0, &opened->face) != 0 ||
        opened->face->units_per_EM == 0 || !TablesFit(opened->bytes) ||
        !stbtt_InitFont(&opened->metrics, data, stbtt_GetFontOffsetForIndex(data, 0)))
        throw std::runtime_error("'" + settings.assetPath + "' is not a font");
    CheckMetrics(*opened, settings);
    opened->unit = settings.scale / opened->face->units_per_EM;

    FT_Load_Char(opened->face, settings.centerOn, FT_LOAD_NO_SCALE);
    const FT_Glyph_Metrics& centered = opened->face->glyph->metrics;
    opened->middle = static_cast<float>(centered.horiBearingY) - static_cast<float>(centered.height) / 2;
    return opened;
}

// A face may be a font by its format and still set no readable text.
void Typeface::CheckMetrics(const File& font, const Settings& settings) {
    const auto refuse = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("'{0}' {1}", settings.assetPath, reason));
    };
    const int unitsPerEm = font.face->units_per_EM;
    if (unitsPerEm < MinUnitsPerEm || unitsPerEm > MaxUnitsPerEm)
        throw refuse(fmt::format("has {0} units to the em", unitsPerEm));
    const float em = static_cast<float>(unitsPerEm);

    for (const char32_t character : {settings.centerOn, U'H', U'M'}) {
        const FT_UInt glyph = FT_Get_Char_Index(font.face, character);
        if (glyph == 0 && character != settings.centerOn)
            continue;
        if (glyph == 0 || FT_Load_Glyph(font.face, glyph, FT_LOAD_NO_SCALE) != 0)
            throw refuse("lacks the character that its text is centred on");
        const FT_Glyph_Metrics& box = font.face->glyph->metrics;
        const float height = static_cast<float>(box.height) / em;
        if (!(height >= MinCapital && height <= MaxCapital && static_cast<float>(box.width) / em <= MaxCapital))
            throw refuse(fmt::format("draws a capital {0:.3g} em high", height));
    }

    int widest = 0;
    for (const char32_t first : {U'A', U'a'}) {
        for (char32_t letter = first; letter < first + 26; ++letter) {
            const int glyph = stbtt_FindGlyphIndex(&font.metrics, static_cast<int>(letter));
            int advance = 0;
            if (glyph != 0)
                stbtt_GetGlyphHMetrics(&font.metrics, glyph, &advance, nullptr);
            if (advance < 0 || static_cast<float>(advance) / em > MaxAdvance)
                throw refuse(fmt::format("moves on {0:.3g} em after a letter", static_cast<float>(advance) / em));
            widest = std::max(widest, advance);
        }
    }
    if (widest <= 0)
        throw refuse("sets its letters on top of each other");
}

void Typeface::Verify() const {
    if (!file)
        file = Opened(settings);
}

const Typeface::File* Typeface::Open() const {
    if (!file && !broken) {
        try {
            file = Opened(settings);
        } catch (const std::exception& error) {
            broken = true;
            Log::Error("Can not draw the text of a font: {0}.", error.what());
        }
    }
    return file.get();
}

unsigned Typeface::IndexOf(char32_t character) const {
    const File* font = Open();
    return font ? FT_Get_Char_Index(font->face, character) : 0;
}

float Typeface::Advance(unsigned glyph) const {
    const File* font = Open();
    if (!font)
        return 0;
    int advance = 0;
    stbtt_GetGlyphHMetrics(&font->metrics, static_cast<int>(glyph), &advance, nullptr);
    return static_cast<float>(advance) * font->unit + settings.embolden;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    const File* font = Open();
    if (!font)
        return 0;
    const int units = stbtt_GetGlyphKernAdvance(&font->metrics, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(units) * font->unit;
}

GlyphMask Typeface::Rasterize(unsigned glyph, float pixelSize, float shift) const {
    const File* opened = Open();
    if (!opened)
        return {};
    const File& font = *opened;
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
