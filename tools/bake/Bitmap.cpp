/*
 * Works on RGBA pixels in memory and encodes them as PNG. BleedColor changes the bitmap in place,
 * while Silhouette works on a copy. PasteExtruded writes into a bitmap that must already be large
 * enough, since no coordinate is checked.
 */
#include "bake/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Orbek::Bake {

namespace {

// Falls back to the pixel itself when no neighbour is more opaque. Among equally opaque neighbours
// the first in row order wins.
const Pixel& MostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    const Pixel* best = &bitmap.At(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (bitmap.At(column, row).a > best->a)
                best = &bitmap.At(column, row);
        }
    }
    return *best;
}

} // namespace

void Bitmap::BleedColor() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Pixel& pixel = At(x, y); pixel.a == 0) {
                pixel = MostOpaqueAround(*this, x, y);
                // With its alpha back at 0, a filled pixel is never a source for the next ones, so
                // colour spreads by one pixel only.
                pixel.a = 0;
            }
        }
    }
}

Bitmap Bitmap::Silhouette() const {
    constexpr int InkBrightness = 0x3A;
    constexpr int InkEdge = 0x50;
    Bitmap silhouette = *this;
    for (Pixel& pixel : silhouette.pixels) {
        const int brightness = std::max({pixel.r, pixel.g, pixel.b});
        // Brightness 58 or less gives 0 and 138 or more gives 80. At brightness 98 this is 40, so
        // an alpha of 200 becomes 200 * 40 / 80 = 100.
        const int aboveInk = std::clamp(brightness - InkBrightness, 0, InkEdge);
        pixel = {255, 255, 255, static_cast<std::uint8_t>(pixel.a * aboveInk / InkEdge)};
    }
    return silhouette;
}

void Bitmap::PasteExtruded(const Bitmap& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height + margin; ++y) {
        // Clamping repeats the first and last rows above and below, so the corners of the margin
        // take the corner pixels.
        const Pixel* row = &source.At(0, std::clamp(y, 0, source.height - 1));
        Pixel* target = std::fill_n(&At(left - margin, top + y), margin, row[0]);
        target = std::copy_n(row, source.width, target);
        std::fill_n(target, margin, row[source.width - 1]);
    }
}

std::string Bitmap::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound at first; the write replaces it with the real length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

} // namespace Orbek::Bake
