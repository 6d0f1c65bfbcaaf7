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

/// The styles that apply to every sprite.
inline constexpr const char* StyleSheetPath = "atlases/style.css";

inline std::string_view StyleSheetOf(const SourceTree& sources) {
    const SourceFile* file = sources.Find(StyleSheetPath);
    return file ? file->text : std::string_view();
}

/// Draws `file` at `scale` pixels to a design pixel, on at most `maxSide` pixels each way.
SvgSprite DrawSprite(const SourceFile& file, std::string_view styleSheet, double scale, int maxSide);

} // namespace Orbek::Bake
