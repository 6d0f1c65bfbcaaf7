#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Properties.h"
#include "engine/ui/UISystem.h"

namespace Orbek {

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParents<Canvas>();
}

void Canvas::Configure(const Properties& properties) {
    properties.Read("sortingOrder", sortingOrder);
}

void Canvas::OnActivate() {
    UISystem::Get().canvases.Add(*this);
}

void Canvas::OnDeactivate() {
    UISystem::Get().canvases.Remove(*this);
}

float CanvasScaler::ScaleFactor() {
    return Screen::Width() / ReferenceResolution.x;
}

void CanvasScaler::OnCreate() {
    FitScreen();
    Screen::Get().resized.Connect(WhileAlive(), [this] { FitScreen(); });
}

void CanvasScaler::FitScreen() {
    UIRect& rect = GetRect();
    GetNode().SetLocalScale(ScaleFactor());
    GetNode().SetWorldPosition(Screen::Size() * rect.Pivot());
    rect.SetSize(Screen::Size() / ScaleFactor());
}

void CanvasGroup::Configure(const Properties& properties) {
    properties.Read("alpha", alpha);
    properties.Read("interactable", interactable);
    properties.Read("blocksTaps", blocksTaps);
}

void CanvasGroup::Influence(UIContext& context) const {
    context.alpha *= alpha;
    context.blocksTaps = context.blocksTaps && blocksTaps;
}

void RectClip::Influence(UIContext& context) const {
    context.clip = context.clip.Intersection(context.toScreen.Bounds(GetRect().LocalRect()));
}

} // namespace Orbek
