/*
 * Reads fonts and font materials from small JSON descriptors and decides which face draws a
 * character. A Font owns one Typeface and may name a fallback font, which is loaded the first time
 * a lookup turns to it. Bad descriptor values throw while loading, so a finished object has its
 * lengths within bounds. Both kinds are pinned, which is why materials and fallbacks can be held
 * as plain pointers.
 */
#include "engine/text/Font.h"

#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"
#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

constexpr char32_t LastLatin = 0x24F;
// Fonts and their materials are described by a few plain keys.
constexpr JsonLimits Limits{.maxBytes = 64 << 10, .maxDepth = 8};

/// A length that the descriptor may leave out. The bounds lie far beyond what any look needs, and keep the glyphs small
/// enough to draw.
float Bounded(const nlohmann::json& descriptor, const char* key, float unset, float low, float high) {
    // The range test below is negated as a whole so that a NaN, which fails both comparisons, is
    // rejected as well.
    const float value = descriptor.value(key, unset);
    if (!(value >= low && value <= high))
        throw std::runtime_error(fmt::format("its {0} is out of bounds", key));
    return value;
}

Typeface::Settings ReadFace(const nlohmann::json& descriptor, AssetSource& files) {
    const std::string file = descriptor.at("face");
    const std::string centerOn = descriptor.value("centerOn", "H");
    // `letters` is a view into this string, so the string must live until TakeCharacter has read
    // it. An empty value falls back to H, because TakeCharacter needs at least one byte.
    std::string_view letters = centerOn;
    Typeface::Settings settings{.assetPath = files.Beside(file),
                                .scale = Bounded(descriptor, "scale", 1, 0.01f, 4),
                                .embolden = Bounded(descriptor, "embolden", 0, 0, 0.25f),
                                .centerOn = letters.empty() ? U'H' : TakeCharacter(letters)};
    settings.file = files.Locate(settings.assetPath);
    return settings;
}

} // namespace

std::shared_ptr<Font> Font::Load(AssetSource& files) {
    auto font = std::make_shared<Font>(files.ReadJson(Limits), files);
    // Only the shipped faces are trusted to be fonts until a text needs them.
    if (files.HandedOutUpdate())
        font->face->Verify();
    return Assets::Pin(std::move(font));
}

Font::Font(const nlohmann::json& descriptor, AssetSource& files)
    : name(descriptor.at("name")), fallbackPath(descriptor.value("fallback", "")),
      latinFromFallback(descriptor.value("latinFromFallback", false)),
      face(std::make_unique<Typeface>(ReadFace(descriptor, files))) {}

Font::~Font() = default;

Font::Glyph Font::Find(char32_t character) const {
    // With the flag set, A (0x41) is looked up in the fallback first and then here, while U+4E2D
    // is looked up here first. Both orders try both faces.
    const bool fallbackFirst = latinFromFallback && character <= LastLatin;
    for (const bool useFallback : {fallbackFirst, !fallbackFirst}) {
        // Asks the fallback's face directly rather than its Find, so fonts that name each other
        // cannot send a lookup round in circles.
        const Font* font = useFallback ? Fallback() : this;
        if (const unsigned index = font ? font->face->IndexOf(character) : 0)
            return {font->face.get(), index};
    }
    // Glyph 0 of this font's own face stands for a character that neither face has.
    return {face.get(), 0};
}

// Loaded on first use, because the fonts fall back on each other.
const Font* Font::Fallback() const {
    // The path is emptied before loading starts. If the load throws, later calls return null
    // instead of trying again.
    if (!fallback && !fallbackPath.empty())
        fallback = Assets::Load<Font>(std::exchange(fallbackPath, {})).get();
    return fallback;
}

std::shared_ptr<FontMaterial> FontMaterial::Load(AssetSource& files) {
    const nlohmann::json descriptor = files.ReadJson(Limits);
    // A missing colour means black, but one that cannot be parsed is an error.
    const std::optional<Color> outlineColor = Color::Parse(descriptor.value("outlineColor", "#000000"));
    if (!outlineColor)
        throw std::runtime_error("its outlineColor is not a colour");
    return Assets::Pin(
        std::make_shared<FontMaterial>(FontMaterial{.name = descriptor.at("name"),
                                                    .font = Assets::Require<Font>(descriptor.at("font")).get(),
                                                    .outlineWidth = Bounded(descriptor, "outlineWidth", 0, 0, 0.5f),
                                                    .outlineDrop = Bounded(descriptor, "outlineDrop", 0, -0.5f, 0.5f),
                                                    .outlineColor = *outlineColor,
                                                    .faceFloor = descriptor.value("faceFloor", 0.0f)}));
}

} // namespace Orbek
