/*
 * Holds a picture's pixels, which come from a file on demand or from memory. Reads and writes go
 * through Pixels, which decodes when there are none, and a write marks its rows as changed. From
 * then on the pixels are no longer released, since the file can not bring them back.
 */
#include "engine/render/Texture.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace Orbek {
namespace {

Bitmap Desaturated(Bitmap bitmap) {
    // The weights add up to 256, so white stays at 255 * 256 / 256 = 255. Alpha is kept.
    for (Pixel& pixel : bitmap.pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256);
    return bitmap;
}

} // namespace

Texture::Texture(std::filesystem::path path, std::string asset, int columns, int rows)
    : file(std::move(path)), assetPath(std::move(asset)), width(columns), height(rows) {}

Texture::Texture(Bitmap bitmap)
    : width(bitmap.width), height(bitmap.height), written(true), pixels(std::move(bitmap)) {}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    // Rows are stored from the top, so y = 0 of a texture 8 high is row 7.
    Pixels().At(x, height - 1 - y) = Pixel::From(color);
    MarkRowsChanged(height - 1 - y, 1);
}

Pixel Texture::GetPixel(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? Pixel{} : Pixels().At(x, height - 1 - y);
}

void Texture::Write(const Bitmap& patch, int left, int top) {
    Bitmap& target = Pixels();
    for (int y = 0; y < patch.height; ++y)
        std::copy_n(&patch.At(0, y), patch.width, &target.At(left, top + y));
    MarkRowsChanged(top, patch.height);
}

const Texture& Texture::Gray() const {
    if (!gray) {
        gray = std::make_unique<Texture>(file, assetPath, width, height);
        // Its pixels are taken from this texture and not from the file. This texture owns it, so
        // the pointer back stays valid.
        gray->grayOf = this;
    }
    return *gray;
}

void Texture::Verify() const {
    if (pixels.pixels.empty())
        pixels = Decode();
}

Bitmap Texture::Decode() const {
    // Room for a picture of twice the depth stored without packing, which no real one comes near.
    const std::size_t maxBytes = 2 * Bytes() + (64 << 10);
    const std::optional<std::string> read = Files::ReadUpTo(file, maxBytes);
    if (read && read->size() > maxBytes)
        throw std::runtime_error(fmt::format("'{0}' is longer than {1} bytes", assetPath, maxBytes));
    const std::string bytes = read.value_or("");
    // Asked first, since a picture that claims to be huge would take all the memory while it is decoded.
    std::optional<Bitmap> bitmap;
    if (Bitmap::PngSize(bytes) == glm::ivec2(width, height))
        bitmap = Bitmap::DecodePng(bytes);
    if (!bitmap || bitmap->width != width || bitmap->height != height)
        throw std::runtime_error("'" + assetPath + "' is not the picture that its atlas describes");
    return std::move(*bitmap);
}

Bitmap Texture::DecodeOrBlank() const {
    // After one failure the file is not read again, and each later call gets a blank picture of
    // the same size.
    if (!broken) {
        try {
            return Decode();
        } catch (const std::exception& error) {
            broken = true;
            Log::Error("Can not draw a picture: {0}.", error.what());
        }
    }
    return Bitmap(width, height);
}

Bitmap& Texture::Pixels() const {
    if (!pixels.pixels.empty())
        return pixels;
    if (grayOf) {
        // Desaturated works on a copy, so the source keeps its colours, and whatever was written
        // to it shows in the gray one. Its pixels are then dropped, unless they were written.
        pixels = Desaturated(grayOf->Pixels());
        grayOf->ReleasePixels();
    } else {
        pixels = DecodeOrBlank();
    }
    return pixels;
}

void Texture::ReleasePixels() const {
    if (!written)
        pixels = {};
}

void Texture::MarkRowsChanged(int top, int count) {
    // The range ends before changedBottom and is empty at first. Marking row 10 gives 10..11,
    // where a plain minimum would start at 0; two rows from 3 then widen it to 3..11.
    changedTop = changedBottom > changedTop ? std::min(changedTop, top) : top;
    changedBottom = std::max(changedBottom, top + count);
    written = true;
}

} // namespace Orbek
