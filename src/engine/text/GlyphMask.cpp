/*
 * Thickens a glyph's coverage mask by a round stroke. Each covered edge pixel stamps a soft disc
 * into a larger mask, keeping the strongest coverage, while interior pixels just fill themselves.
 */
#include "engine/text/GlyphMask.h"

#include <algorithm>
#include <cmath>

namespace Orbek {
namespace {

// Pixels on the mask's border never count, which also keeps the neighbour reads inside the array.
bool IsInterior(const GlyphMask& mask, int x, int y) {
    const auto full = [&](int column, int row) { return mask.coverage[row * mask.width + column] == 255; };
    return x > 0 && y > 0 && x < mask.width - 1 && y < mask.height - 1 && full(x, y) && full(x - 1, y) &&
           full(x + 1, y) && full(x, y - 1) && full(x, y + 1);
}

} // namespace

// Stamps a disc along the edge of the mask. Offsetting the contours instead leaves pinholes where a stroke this heavy
// closes a counter.
GlyphMask GlyphMask::Stroked(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const int span = 2 * reach + 1;
    // A radius of 1.5 gives a reach of 2, so a 10 by 12 mask becomes 14 by 16.
    GlyphMask result{left - reach, top + reach, width + 2 * reach, height + 2 * reach, {}};
    result.coverage.resize(result.width * result.height);

    std::vector<int> disc;
    // Values fall by 255 per pixel and may be negative. For radius 1.5 they are 382 at the centre,
    // 127 one pixel away and -127 at two, where a fully covered pixel still leaves 128.
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = coverage[y * width + x];
            if (covered == 0)
                continue;
            // The result is shifted by `reach`, so the source's own x and y address the top left
            // corner of its disc.
            std::uint8_t* corner = &result.coverage[y * result.width + x];
            if (IsInterior(*this, x, y)) {
                corner[reach * result.width + reach] = 255;
                continue;
            }
            for (int row = 0; row < span; ++row) {
                for (int column = 0; column < span; ++column) {
                    std::uint8_t& target = corner[row * result.width + column];
                    // The present value is the lower bound, so overlapping discs never weaken each
                    // other.
                    target =
                        static_cast<std::uint8_t>(std::clamp<int>(disc[row * span + column] + covered, target, 255));
                }
            }
        }
    }
    return result;
}

} // namespace Orbek
