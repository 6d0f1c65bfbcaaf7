#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Orbek {

class Camera;
class DrawList;
struct Material;

/// A debugging aid for a camera: the world's unit cells, centred on whole coordinates, with the one under the pointer
/// picked out.
///
/// Properties: `lineMat` (the asset path of a material), `lineColor`, `mouseOverColor`.
class MapGridDraw : public Component {
public:
    std::shared_ptr<Material> lineMat;
    Color lineColor{1, 1, 1, 0.5f};
    Color mouseOverColor{0, 1, 0, 1};

    static Vec2 WorldPosToCellPos(Vec2 pos);
    /// There must be a camera.
    static Vec2 GetMouseCellPos();

    /// These draw into the frame that the camera has just rendered, and throw without `lineMat`.
    void DrawGrid(DrawList& frame) const;
    void DrawMouseOver(DrawList& frame) const;
    void DrawLine(DrawList& frame, Vec2 posA, Vec2 posB, const Color& color) const;
    void DrawSquare(DrawList& frame, Vec2 center, const Color& color) const { DrawSquare(frame, center, 1, 1, color); }
    void DrawSquare(DrawList& frame, Vec2 center, float width, float height, const Color& color) const;

protected:
    void Configure(const Properties& properties) override;
    void OnStart() override;

private:
    void OnRendered(DrawList& frame) const;

    Handle<Camera> _camera;
};

} // namespace Orbek
