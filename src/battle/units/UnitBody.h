#pragma once

#include "engine/base/Math.h"

namespace Orbek {

/// The outline by which the distances between fighters are measured, in world units.
struct UnitBody {
    /// The fighter's `beHitPoint`.
    Vec2 center{0.0f};
    /// Its `ignoreBodyDistance`. Of a box, this is the radius of the circle around it.
    float radius = 0;
    /// Half the size of a box; zero for a circle.
    Vec2 halfBox{0.0f};

    bool IsBox() const { return halfBox.x > 0; }
    /// Whether the circle of `radius` comes within `distance` of `point`.
    bool IsNear(Vec2 point, float distance) const {
        const Vec2 apart = center - point;
        return glm::dot(apart, apart) <= (distance + radius) * (distance + radius);
    }
};

/// Distance between two bodies' outlines; 0 when they overlap. Two boxes count as the circles around them.
inline float Gap(const UnitBody& from, const UnitBody& to) {
    const Vec2 apart = glm::abs(to.center - from.center);
    if (from.IsBox() == to.IsBox())
        return std::max(glm::length(apart) - from.radius - to.radius, 0.0f);
    const UnitBody& box = to.IsBox() ? to : from;
    const UnitBody& circle = to.IsBox() ? from : to;
    return std::max(glm::length(glm::max(apart - box.halfBox, 0.0f)) - circle.radius, 0.0f);
}

} // namespace Orbek
