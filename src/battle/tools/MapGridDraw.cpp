#include "battle/tools/MapGridDraw.h"

#include "engine/input/Input.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Properties.h"

namespace Orbek {
namespace {

/// Along one axis, the cell borders in and just around a view.
std::vector<float> BordersAround(float center, float extent) {
    const int cellCount = (static_cast<int>(extent) + 1) | 1;
    const int half = cellCount / 2 + 1;
    std::vector<float> borders;
    for (int i = 0; i <= cellCount; ++i) {
        borders.push_back(std::trunc(center) + static_cast<float>(i - half) + 0.5f);
    }
    return borders;
}

} // namespace

Vec2 MapGridDraw::WorldPosToCellPos(Vec2 pos) {
    return {std::round(pos.x), std::round(pos.y)};
}

Vec2 MapGridDraw::GetMouseCellPos() {
    return WorldPosToCellPos(Camera::Main()->ScreenToWorldPoint(Input::PointerPosition()));
}

void MapGridDraw::Configure(const Properties& properties) {
    if (std::string assetPath; properties.Read("lineMat", assetPath)) {
        lineMat = Assets::Load<Material>(assetPath);
    }
    properties.Read("lineColor", lineColor);
    properties.Read("mouseOverColor", mouseOverColor);
}

void MapGridDraw::OnStart() {
    _camera = Camera::Main();
    if (_camera) {
        _camera->rendered.Connect(WhileAlive(), [this](DrawList& frame) { OnRendered(frame); });
    }
}

void MapGridDraw::OnRendered(DrawList& frame) const {
    if (!IsActive()) {
        return;
    }
    try {
        DrawGrid(frame);
        DrawMouseOver(frame);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

void MapGridDraw::DrawGrid(DrawList& frame) const {
    const Rect view = _camera->View();
    for (const float x : BordersAround(view.Center().x, view.Width())) {
        DrawLine(frame, {x, view.max.y}, {x, view.min.y}, lineColor);
    }
    for (const float y : BordersAround(view.Center().y, view.Height())) {
        DrawLine(frame, {view.min.x, y}, {view.max.x, y}, lineColor);
    }
}

void MapGridDraw::DrawMouseOver(DrawList& frame) const {
    DrawSquare(frame, GetMouseCellPos(), mouseOverColor);
}

void MapGridDraw::DrawLine(DrawList& frame, Vec2 posA, Vec2 posB, const Color& color) const {
    if (!lineMat) {
        throw std::runtime_error("lineMat is null");
    }
    _camera->DrawLine(frame, posA, posB, color);
}

void MapGridDraw::DrawSquare(DrawList& frame, Vec2 center, float width, float height, const Color& color) const {
    const Vec2 low = center - Vec2(width, height) / 2.0f;
    const Vec2 high = center + Vec2(width, height) / 2.0f;
    DrawLine(frame, low, {high.x, low.y}, color);
    DrawLine(frame, {high.x, low.y}, high, color);
    DrawLine(frame, high, {low.x, high.y}, color);
    DrawLine(frame, {low.x, high.y}, low, color);
}

} // namespace Orbek
