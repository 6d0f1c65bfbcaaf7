/*
 * Geometry for circles and turned boxes: placing them by a transform, bounding them, testing them
 * for overlap, and measuring or interpolating the way between two placements.
 */
#include "engine/physics/Shape.h"

namespace Orbek {
namespace {

/// `v` along the width and the height of `box`.
Vec2 InFrameOf(const Shape& box, Vec2 v) {
    return {glm::dot(box.axis, v), Cross(box.axis, v)};
}

/// Half the size of the upright rectangle around a box that is turned to `axis`.
Vec2 Reach(Vec2 axis, Vec2 halfSize) {
    // A box with half sizes (2, 1) and axis (0, 1) lies on its side, so the result is (1, 2).
    const Vec2 slant = glm::abs(axis);
    return {slant.x * halfSize.x + slant.y * halfSize.y, slant.y * halfSize.x + slant.x * halfSize.y};
}

bool CircleOverlaps(const Shape& circle, const Shape& other) {
    // How far the circle's centre lies beyond the box on each axis, and 0 within it. A centre at
    // (3, 0) beside half sizes (2, 1) gives (1, 0), so a radius of 1 just touches and counts.
    const Vec2 outside = glm::max(glm::abs(InFrameOf(other, circle.center - other.center)) - other.halfSize, 0.0f);
    const float reach = circle.radius + other.radius;
    return circle.radius > 0 && glm::dot(outside, outside) <= reach * reach;
}

bool SeparatedAlongSidesOf(const Shape& box, const Shape& other) {
    const Vec2 apart = glm::abs(InFrameOf(box, other.center - box.center));
    const Vec2 reach = box.halfSize + Reach(InFrameOf(box, other.axis), other.halfSize);
    return apart.x > reach.x || apart.y > reach.y;
}

} // namespace

Shape Shape::Transformed(const Affine& transform) const {
    const Vec2 scale = transform.Scale();
    Shape result{transform.Point(center), axis, halfSize * scale, radius * std::max(scale.x, scale.y)};
    // The axis comes from whichever column has a length, which avoids dividing by zero. With
    // `transform.y` at (-2, 0) and only `scale.y` above 0, it is (0, 1). If both are 0 the old
    // axis stays.
    if (scale.x > 0)
        result.axis = transform.x / scale.x;
    else if (scale.y > 0)
        result.axis = Vec2(transform.y.y, -transform.y.x) / scale.y;
    return result;
}

Rect Shape::Bounds() const {
    const Vec2 reach = Reach(axis, halfSize) + radius;
    return {center - reach, center + reach};
}

bool Overlap(const Shape& a, const Shape& b) {
    if (a.IsCircle())
        return CircleOverlaps(a, b);
    if (b.IsCircle())
        return CircleOverlaps(b, a);
    // Two rectangles are apart exactly when a side direction of one of them separates them, so
    // both must be tried.
    return !SeparatedAlongSidesOf(a, b) && !SeparatedAlongSidesOf(b, a);
}

// The second part bounds how far turning alone can carry a corner, so a box spinning in place
// still counts as moving.
float Travel(const Shape& from, const Shape& to) {
    const float turning = glm::distance(from.axis, to.axis) * (to.halfSize.x + to.halfSize.y);
    return glm::distance(from.center, to.center) + turning;
}

Shape Between(const Shape& from, const Shape& to, float share) {
    const Vec2 axis = Direction(Lerp(from.axis, to.axis, share));
    // Opposite axes cancel out halfway, and then the axis of `to` is used.
    return {Lerp(from.center, to.center, share), axis == Vec2(0.0f) ? to.axis : axis,
            Lerp(from.halfSize, to.halfSize, share), Lerp(from.radius, to.radius, share)};
}

} // namespace Orbek
