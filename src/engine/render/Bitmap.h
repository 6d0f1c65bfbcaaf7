#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Orbek {

/// A colour as the graphics card stores it, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});

    /// Nothing when the bytes are not a picture, or announce one with a side longer than any page.
    static std::optional<Bitmap> DecodePng(std::string_view bytes);
    /// The size that a PNG announces, found without decoding it; nothing when the bytes do not begin as one.
    static std::optional<glm::ivec2> PngSize(std::string_view bytes);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Bytes in a row.
    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

} // namespace Orbek
