/*
 * Projects the box of a world object through the main camera to place the mask's hole.
 */
#include "progression/tutorial/HollowOutRoom.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Orbek {

void HollowOutRoom::SetInnerRect(Node& object) {
    inner_trans = object;
    RefreshBounds();
}

std::optional<Rect> HollowOutRoom::MeasureHole() const {
    const auto* collider = inner_trans ? inner_trans->GetComponent<BoxCollider>() : nullptr;
    const Camera* camera = Camera::Main();
    // Without an object, a box collider or a main camera there is no hole, and the mask is drawn
    // whole.
    if (!collider || !camera)
        return std::nullopt;
    const Rect bounds = collider->WorldBounds();
    return Rect{GetRect().ScreenToLocal(camera->WorldToScreenPoint(bounds.min)),
                GetRect().ScreenToLocal(camera->WorldToScreenPoint(bounds.max))};
}

} // namespace Orbek
