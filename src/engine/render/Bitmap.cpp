#include "engine/render/Bitmap.h"

#include "engine/base/BigEndian.h"
#include "engine/platform/Sdl.h"
#include "engine/render/AtlasLimits.h"

#include <SDL_image.h>
#include <algorithm>
#include <limits>
#include <png.h>

namespace Orbek {

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    // The simple interface keeps libpng's complaints to itself, where its default one prints them, in its own words,
    // for every damaged picture; whoever asked says what failed.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto failed = [&] {
        png_image_free(&image);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return failed();
    // Asked before the pixels are made: a few bytes can announce a picture of gigabytes.
    if (image.width > MaxPageSide || image.height > MaxPageSide)
        return failed();
    image.format = PNG_FORMAT_RGBA;
    // Sixteen bits a channel hold the same colours as eight, not linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return failed();
    return bitmap;
}

std::optional<glm::ivec2> Bitmap::PngSize(std::string_view bytes) {
    // The signature, then the header chunk's length and name, then its width and height.
    constexpr std::string_view Start("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    if (bytes.size() < Start.size() + 8 || !bytes.starts_with(Start))
        return std::nullopt;
    const std::uint32_t width = BigEndian(bytes, 16, 4);
    const std::uint32_t height = BigEndian(bytes, 20, 4);
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return std::nullopt;
    return glm::ivec2(width, height);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(ViewAsSurface(*this).get(), file.c_str()) != 0)
        ThrowSdlError("cannot write " + file.string());
}

} // namespace Orbek
