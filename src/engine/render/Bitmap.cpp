#include "engine/render/Bitmap.h"

#include "engine/platform/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>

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

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(ViewAsSurface(*this).get(), file.c_str()) != 0)
        ThrowSdlError("cannot write " + file.string());
}

} // namespace Orbek
