#pragma once

#include "engine/text/GlyphMask.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Orbek {

/// A font file. Lengths are fractions of the font size, and heights count from the middle of the line instead of the
/// baseline, which is what lets faces of different build share a line and sit centred on a button.
class Typeface {
public:
    struct Settings {
        std::string assetPath;
        /// Where the face lies. Found when the font is loaded, so that an update that arrives before the first text
        /// does not pair the font's old settings with a new face.
        std::filesystem::path file{};
        /// Evens out faces that fill their em differently.
        float scale = 1;
        /// Thickens every stem by this much.
        float embolden = 0;
        /// The character whose middle is the middle of the line.
        char32_t centerOn = U'H';
    };

    explicit Typeface(Settings settings);
    ~Typeface();

    const std::string& AssetPath() const { return settings.assetPath; }
    /// Reads the file now, and throws when it is missing or is not a font.
    void Verify() const;

    /// 0 when the face lacks the character, and for every character when the file can not be read.
    unsigned IndexOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(unsigned left, unsigned right) const;
    /// A glyph at `pixelSize`, moved right by a fraction of a pixel.
    GlyphMask Rasterize(unsigned glyph, float pixelSize, float shift) const;

private:
    struct File;

    /// Throws when the file is missing or is not a font.
    static std::unique_ptr<File> Opened(const Settings& settings);
    /// Throws when the face's sizes could not set a readable text.
    static void CheckMetrics(const File& font, const Settings& settings);
    /// Null when the file can not be read, which is said once.
    const File* Open() const;

    Settings settings;
    mutable std::unique_ptr<File> file;
    mutable bool broken = false;
};

} // namespace Orbek
