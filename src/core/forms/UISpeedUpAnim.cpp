/*
 * Slides the image by lowering the left edge of its UV rectangle at every update.
 */
#include "core/forms/UISpeedUpAnim.h"

#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"

namespace Orbek {

void UISpeedUpAnim::Configure(const Properties& properties) {
    properties.Read("moveSpeed", moveSpeed);
}

void UISpeedUpAnim::OnCreate() {
    rawImage = &GetNode().GetOrAddComponent<RawImage>();
}

void UISpeedUpAnim::OnUpdate() {
    const float u = rawImage->UvRect().min.x - Time::Delta() * moveSpeed;
    // Restarting at 0 below -1 keeps the offset bounded; at the default speed one pass takes half
    // a second.
    rawImage->SetUvRect(Rect::FromSize({u < -1.0f ? 0.0f : u, 0.0f}, Vec2(1.0f)));
}

} // namespace Orbek
