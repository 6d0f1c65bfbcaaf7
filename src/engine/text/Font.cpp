#include "engine/text/Font.h"

#include "engine/base/LimitedJson.h"
#include "engine/platform/Assets.h"
#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"

#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

constexpr char32_t LastLatin = 0x24F;
// Fonts and their materials are described by a few plain keys.
constexpr JsonLimits Limits{.maxBytes = 64 << 10, .maxDepth = 8};

Typeface::Settings ReadFace(const nlohmann::json& descriptor, std::string_view assetPath) {
    const std::string file = descriptor.at("face");
    const std::string centerOn = descriptor.value("centerOn", "H");
    std::string_view letters = centerOn;
    return {.assetPath = std::filesystem::path(assetPath).replace_filename(file).string(),
            .scale = descriptor.value("scale", 1.0f),
            .embolden = descriptor.value("embolden", 0.0f),
            .centerOn = letters.empty() ? U'H' : TakeCharacter(letters)};
}

} // namespace

std::shared_ptr<Font> Font::Load(const std::string& assetPath) {
    return Assets::Pin(std::make_shared<Font>(Assets::ReadJson(assetPath, Limits), assetPath));
}

Font::Font(const nlohmann::json& descriptor, std::string_view assetPath)
    : name(descriptor.at("name")), fallbackPath(descriptor.value("fallback", "")),
      latinFromFallback(descriptor.value("latinFromFallback", false)),
      face(std::make_unique<Typeface>(ReadFace(descriptor, assetPath))) {}

Font::~Font() = default;

Font::Glyph Font::Find(char32_t character) const {
    const bool fallbackFirst = latinFromFallback && character <= LastLatin;
    for (const bool useFallback : {fallbackFirst, !fallbackFirst}) {
        const Font* font = useFallback ? Fallback() : this;
        if (const unsigned index = font ? font->face->IndexOf(character) : 0)
            return {font->face.get(), index};
    }
    return {face.get(), 0};
}

// Loaded on first use, because the fonts fall back on each other.
const Font* Font::Fallback() const {
    if (!fallback && !fallbackPath.empty())
        fallback = Assets::Require<Font>(fallbackPath).get();
    return fallback;
}

std::shared_ptr<FontMaterial> FontMaterial::Load(const std::string& assetPath) {
    const nlohmann::json descriptor = Assets::ReadJson(assetPath, Limits);
    const std::optional<Color> outlineColor = Color::Parse(descriptor.value("outlineColor", "#000000"));
    if (!outlineColor)
        throw std::runtime_error("its outlineColor is not a colour");
    return Assets::Pin(
        std::make_shared<FontMaterial>(FontMaterial{.name = descriptor.at("name"),
                                                    .font = Assets::Require<Font>(descriptor.at("font")).get(),
                                                    .outlineWidth = descriptor.value("outlineWidth", 0.0f),
                                                    .outlineDrop = descriptor.value("outlineDrop", 0.0f),
                                                    .outlineColor = *outlineColor,
                                                    .faceFloor = descriptor.value("faceFloor", 0.0f)}));
}

} // namespace Orbek
