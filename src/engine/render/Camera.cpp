/*
 * Converts between world units, viewport fractions and screen pixels, with `View` as the common
 * ground: the other conversions follow from that rectangle, the node's position and the current
 * screen size, and nothing is cached. Cameras enter a list shared through `WorldView` when
 * activated and leave it when deactivated, which is how `Main` finds the one that draws.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Properties.h"

namespace Orbek {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = WorldView::Get().cameras;
    // The list is in order of activation, so when the last camera is deactivated the one before it
    // takes over again.
    return cameras.empty() ? nullptr : cameras.back();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToViewportPoint(world) * Screen::Size();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ViewportToWorldPoint(screen / Screen::Size());
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    const Rect view = View();
    return view.min + viewport * view.Size();
}

Affine Camera::WorldToScreen() const {
    // Pixels per world unit, the same both ways: a screen 1000 high with a size of 5 gives 1000 /
    // 10 = 100.
    return Affine::From(WorldToScreenPoint(Vec2(0)), 0, Vec2(Screen::Height() / (2 * orthographicSize)));
}

Rect Camera::View() const {
    // The width follows the screen's shape, so nothing is stretched: at size 5, a 500x1000 screen
    // shows 5 units across and 10 up.
    const Vec2 half(orthographicSize * Screen::Width() / Screen::Height(), orthographicSize);
    const Vec2 center = GetNode().WorldPosition();
    return {center - half, center + half};
}

void Camera::DrawLine(DrawList& list, Vec2 from, Vec2 to, const Color& color) const {
    list.AddLine(WorldToScreenPoint(from), WorldToScreenPoint(to), 1, color);
}

void Camera::Configure(const Properties& properties) {
    properties.Read("orthographicSize", orthographicSize);
    properties.Read("clearColor", clearColor);
}

void Camera::OnActivate() {
    WorldView::Get().cameras.push_back(this);
}

void Camera::OnDeactivate() {
    // The list holds plain pointers, so a camera has to be taken out before it is destroyed.
    std::erase(WorldView::Get().cameras, this);
}

} // namespace Orbek
