/*
 * Decides whether a control accepts input and shows its state. Every change of `interactable` or
 * of the disabled sprite goes through `RefreshImage`, which picks the image's state sprite or
 * grays it. The sinking look changes only the drawing context, so the node itself does not move.
 */
#include "engine/ui/Control.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Properties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <utility>

namespace Orbek {
namespace {

/// In design pixels, so that small and large buttons feel alike.
constexpr float SinkDepth = 4.0f;
constexpr float SinkShrink = 8.0f;

} // namespace

void Control::Configure(const Properties& properties) {
    properties.Read("interactable", interactable);
    // A control that covers its parent is a backdrop, which would look wrong moving.
    if (const auto* rect = GetNode().GetComponent<UIRect>(); rect && rect->Stretches(AxisX) && rect->Stretches(AxisY))
        sinks = false;
    // Read after the backdrop rule, so that the template can override it.
    properties.Read("sinks", sinks);
    image = properties.FindComponent<Image>("image");
    disabledSprite = Sprite::Resolve(properties.Get<std::string>("disabledSprite"));
}

void Control::OnCreate() {
    UIElement::OnCreate();
    if (!image)
        image = GetNode().GetComponent<Image>();
    RefreshImage();
}

void Control::SetInteractable(bool value) {
    interactable = value;
    RefreshImage();
}

void Control::SetDisabledSprite(const Sprite* value) {
    disabledSprite = value;
    RefreshImage();
}

bool Control::AcceptsInput() const {
    // The walk begins at the control's own node, so a group there counts too.
    for (const Node* node = &GetNode(); node && interactable; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && !group->Interactable())
            return false;
    return interactable;
}

void Control::RefreshImage() {
    if (!image)
        return;
    image->SetStateSprite(interactable ? StateSprite() : disabledSprite);
    // Touches the image only when the gray state changes, so a gray set on the image by others
    // survives a refresh.
    if (const bool gray = !interactable && !disabledSprite; std::exchange(grayed, gray) != gray)
        image->SetGray(gray);
}

void Control::Influence(UIContext& context) const {
    if (!pressed || !sinks || !interactable)
        return;
    const Rect rect = GetRect().LocalRect();
    // Takes 8 pixels off the longer side: 200 by 80 gives 0.96. The floor of 80 keeps the scale
    // from going below 0.9.
    const float scale = 1.0f - SinkShrink / std::max({rect.Width(), rect.Height(), 10.0f * SinkShrink});
    // The first term keeps the centre in place while shrinking; the second moves it down.
    const Vec2 shift = rect.Center() * (1.0f - scale) - Vec2(0.0f, SinkDepth);
    context.toScreen = context.toScreen * Affine::From(shift, 0.0f, Vec2(scale));
}

} // namespace Orbek
