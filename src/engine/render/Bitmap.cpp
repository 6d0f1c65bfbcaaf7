#include "engine/render/Bitmap.h"

#include "engine/base/BigEndian.h"
#include "engine/platform/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace Orbek {

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlPtr<SDL_Surface> rgba(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"));
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, bitmap.Pitch());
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
