/*
 * Draws a path as one untextured quad for each pair of neighbouring points. Width and colour are
 * blended from start to end at each point, and the list turns the corners into screen pixels.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

#include <array>

namespace Orbek {

void LineRenderer::Configure(const Properties& properties) {
    WorldRenderer::Configure(properties);
    properties.Read("points", points);
    properties.Read("startWidth", startWidth);
    properties.Read("endWidth", endWidth);
    properties.Read("startColor", startColor);
    properties.Read("endColor", endColor);
}

void LineRenderer::Draw(DrawList& list, const Affine& toScreen) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = Direction(points[i] - points[i - 1]);
        const auto corner = [&](std::size_t point, float side) {
            // Goes by the point's number, not by distance: of 5 points, the second is at 0.25
            // however long the segments are. With fewer than two points the loop does not run, so
            // the divisor is at least 1.
            const float t = static_cast<float>(point) / static_cast<float>(points.size() - 1);
            const Vec2 offset = Vec2(-along.y, along.x) * side * Lerp(startWidth, endWidth, t) / 2.0f;
            return MeshVertex{(points[point] + offset) * PixelsPerUnit, Lerp(startColor, endColor, t)};
        };
        const std::array corners{corner(i - 1, -1), corner(i - 1, 1), corner(i, 1), corner(i, -1)};
        list.AddMesh(nullptr, toScreen, corners, std::array{0, 1, 2, 0, 2, 3});
    }
}

} // namespace Orbek
