#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Orbek {

class AssetSource;

class Typeface;

/// A face and how it is set: an ".asset" of "Res/Fonts". The face's file is read when a text first needs it.
/// Fonts and their materials stay loaded until shutdown, so texts keep plain pointers to them.
class Font {
public:
    /// A character as one of the faces draws it.
    struct Glyph {
        const Typeface* face = nullptr;
        /// 0 when no face has the character.
        unsigned index = 0;
    };

    static std::shared_ptr<Font> Load(AssetSource& files);
    Font(const nlohmann::json& descriptor, AssetSource& files);
    ~Font();

    const std::string& Name() const { return name; }

    /// From this font's face, or else from its fallback's.
    Glyph Find(char32_t character) const;

private:
    const Font* Fallback() const;

    std::string name;
    /// Emptied once the fallback has been tried.
    mutable std::string fallbackPath;
    /// Keeps numbers and Latin words the same in every language.
    bool latinFromFallback;
    std::unique_ptr<Typeface> face;
    mutable const Font* fallback = nullptr;
};

/// The look of a text: a ".mat" of "Res/Fonts". Lengths are fractions of the font size.
struct FontMaterial {
    std::string name;
    /// The font it was made for.
    const Font* font = nullptr;
    float outlineWidth = 0;
    /// How far the outline sits below the letters.
    float outlineDrop = 0;
    Color outlineColor{0, 0, 0, 1};
    /// No channel of a letter's colour is drawn below this, so that a deep colour still stands off a dark outline.
    float faceFloor = 0;

    static std::shared_ptr<FontMaterial> Load(AssetSource& files);
};

} // namespace Orbek
