#include "battle/tools/MarkerTool.h"

#include "engine/platform/Deployment.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

namespace Orbek {
namespace {

constexpr int Sides = 32;

} // namespace

void MarkerTool::Configure(const Properties& properties) {
    WorldRenderer::Configure(properties);
    properties.Read("radius", radius);
    properties.Read("color", color);
}

void MarkerTool::Draw(DrawList& list, const Affine&) {
    if (!Deployment::Flag("debugControls")) {
        return;
    }
    std::vector<MeshVertex> rim;
    std::vector<int> triangles;
    for (int i = 0; i < Sides; ++i) {
        const float angle = Radians(360.0f * static_cast<float>(i) / Sides);
        rim.push_back({GetNode().WorldPosition() + Vec2(std::cos(angle), std::sin(angle)) * radius, color});
        if (i >= 2) {
            triangles.insert(triangles.end(), {0, i - 1, i});
        }
    }
    list.AddMesh(nullptr, Camera::Main()->WorldToScreen(), rim, triangles);
}

} // namespace Orbek
