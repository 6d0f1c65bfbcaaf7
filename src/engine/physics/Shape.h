#pragma once

#include "engine/base/Math.h"

namespace Orbek {

/// A circle or a turned box. A circle has no half size and a box no radius.
struct Shape {
    Vec2 center{0.0f};
    /// The direction of the box's width.
    Vec2 axis{1.0f, 0.0f};
    Vec2 halfSize{0.0f};
    float radius = 0;

    bool IsCircle() const { return halfSize == Vec2(0.0f); }
    /// From the centre to the nearest part of the outline.
    float Thickness() const { return radius + std::min(halfSize.x, halfSize.y); }
    /// A circle stays round, by the larger of the two scales.
    Shape Transformed(const Affine& transform) const;
    Rect Bounds() const;
};

/// A shape that has shrunk to a point overlaps nothing.
bool Overlap(const Shape& a, const Shape& b);

/// No point of `from` has further than this to go to its place in `to`.
float Travel(const Shape& from, const Shape& to);

/// The shape at `share` of the way between two that are not turned far from each other.
Shape Between(const Shape& from, const Shape& to, float share);

} // namespace Orbek
