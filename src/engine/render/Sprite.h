#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>

namespace Orbek {

class Texture;

/// A part of a texture in 0..1, with v counted from the top.
struct UvRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    /// The coordinates of a point given in 0..1 from the part's bottom left.
    Vec2 At(Vec2 point) const { return {std::lerp(left, right, point.x), std::lerp(bottom, top, point.y)}; }
};

/// The edges of a nine-slice sprite that keep their size, in design pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

/// A picture in an atlas. Atlases stay loaded until shutdown, so components keep plain `const Sprite*`.
struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    UvRect uv;
    /// In design pixels.
    Vec2 size{0, 0};
    /// In 0..1 from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    /// The white silhouette on the same texture, when the atlas has them.
    std::optional<UvRect> flashUv;

    /// The whole of `texture`, pivoted at its centre.
    static Sprite Of(Texture& texture);
    /// The sprite that a baked reference such as "Assets/GameMain/Res/Atlas/Icons.spriteatlas#coin" names. Null for
    /// an empty reference, and with an error in the log when the atlas or the sprite does not exist.
    static const Sprite* Resolve(std::string_view reference);

    /// The sprite's rectangle around its pivot, in design pixels.
    Rect Bounds() const { return Rect::FromSize(-pivot * size, size); }
};

} // namespace Orbek
