#pragma once

#include "bake/Bitmap.h"
#include "bake/SourceTree.h"

#include <array>
#include <string_view>

namespace Orbek::Bake {

/// A sprite drawn into pixels. Its measures are in design pixels.
struct SvgSprite {
    std::string name;
    Bitmap bitmap;
    double width;
    double height;
    /// From 0 to 1, from the bottom left.
    double pivotX;
    double pivotY;
    /// Left, top, right and bottom.
    std::array<double, 4> border;
};

/// Draws `file` at `scale` pixels to a design pixel, on at most `maxSide` pixels each way.
SvgSprite DrawSprite(const SourceFile& file, std::string_view styleSheet, double scale, int maxSide);

} // namespace Orbek::Bake
