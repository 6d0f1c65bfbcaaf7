#pragma once

#include <cstdint>
#include <vector>

namespace Orbek {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphMask {
    /// The top left corner, right of and above the pen on the line's middle.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    /// The same shape with a round stroke of `radius` pixels around it.
    GlyphMask Stroked(float radius) const;
};

} // namespace Orbek
