#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace Orbek {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Design pixels in one world unit.
inline constexpr float PixelsPerUnit = 100.0f;

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180.0f);
}

constexpr float Degrees(float radians) {
    return radians * (180.0f / std::numbers::pi_v<float>);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Positive when `to` lies counter-clockwise of `from`.
inline float Cross(Vec2 from, Vec2 to) {
    return from.x * to.y - from.y * to.x;
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Direction(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2(0.0f);
}

/// Degrees to turn counter-clockwise from one direction to another, -180 to 180; 0 when either is zero.
inline float SignedAngle(Vec2 from, Vec2 to) {
    const float cross = Cross(from, to);
    const float dot = glm::dot(from, to);
    return cross == 0.0f && dot == 0.0f ? 0.0f : Degrees(std::atan2(cross, dot));
}

/// An axis-aligned rectangle. Y is up, so `min` is its bottom left corner.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour, each channel 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {}; }
    static constexpr Color FromRgb(unsigned rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
        return {channel(16), channel(8), channel(0), 1.0f};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f};

    /// Scales, then turns by `angle` degrees, then moves.
    static Affine From(Vec2 position, float angle, Vec2 scale) {
        if (angle == 0.0f)
            return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
        const float cos = std::cos(Radians(angle));
        const float sin = std::sin(Radians(angle));
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// `inner` is applied first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    /// A transform that has collapsed to a line or a point maps everything back to zero.
    Affine Inverse() const;
    float Angle() const { return Degrees(std::atan2(x.y, x.x)); }
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
    /// The smallest rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    bool operator==(const Affine&) const = default;
};

} // namespace Orbek
