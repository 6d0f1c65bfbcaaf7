#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orbek::Bake {

/// Straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Rows of pixels from the top left.
struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Gives each clear pixel beside a visible one that colour, so that filtering draws no dark fringe.
    void BleedColor();
    /// White with this bitmap's alpha, but clear where it is as dark as ink: a flashing figure keeps its lines.
    Bitmap Silhouette() const;
    /// Copies `source` to (left, top) and repeats its outermost pixels `margin` times around it.
    void PasteExtruded(const Bitmap& source, int left, int top, int margin);
    std::string ToPng() const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace Orbek::Bake
