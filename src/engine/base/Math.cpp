/*
 * Parses hex colours and works out the inverse and the bounding box of a 2D transform.
 */
#include "engine/base/Math.h"

#include <charconv>

namespace Orbek {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops early at a character that is not a hex digit, so "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        return FromRgb(value);
    return FromRgb(value >> 8).WithAlpha(static_cast<float>(value & 0xFFu) / 255.0f);
}

Affine Affine::Inverse() const {
    const float determinant = Cross(x, y);
    if (determinant == 0.0f)
        return {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0.0f)};
    // Needs the inverted axes first: they carry the old origin to the offset that cancels it.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Absolute axes reach the farthest corner: a unit square turned 45 degrees reaches 0.707 each
    // way.
    const Vec2 reach = (glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height()) * 0.5f;
    return {center - reach, center + reach};
}

} // namespace Orbek
