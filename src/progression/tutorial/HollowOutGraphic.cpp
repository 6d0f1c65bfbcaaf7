/*
 * Draws a rectangle as a frame around a hole that the subclass measures. The measuring happens at
 * creation, on each RefreshBounds call and, with realtimeRefresh, at each update; Draw uses the
 * last result and fills the whole rectangle if there was none.
 */
#include "progression/tutorial/HollowOutGraphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

#include <array>

namespace Orbek {
namespace {

/// Over the outer corners, 0 to 3, and the inner ones, 4 to 7, each clockwise from the bottom left.
constexpr std::array FrameTriangles{0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};

} // namespace

void HollowOutGraphic::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("realtimeRefresh", realtimeRefresh);
}

void HollowOutGraphic::OnCreate() {
    Graphic::OnCreate();
    RefreshBounds();
}

void HollowOutGraphic::OnUpdate() {
    if (realtimeRefresh)
        RefreshBounds();
}

void HollowOutGraphic::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    const Rect outer = GetRect().LocalRect();
    if (!hole)
        return list.AddRect(toScreen, outer, Tint(alpha));

    // The order has to match FrameTriangles: the outer rectangle fills 0 to 3 and the hole 4 to 7.
    // Triangles 0, 1, 4 and 1, 4, 5 then make the strip left of the hole.
    std::array<MeshVertex, 8> corners;
    auto corner = corners.begin();
    for (const auto& [min, max] : {outer, *hole})
        for (const Vec2 position : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)})
            *corner++ = {.position = position, .color = Tint(alpha)};
    list.AddMesh(nullptr, toScreen, corners, FrameTriangles);
}

} // namespace Orbek
