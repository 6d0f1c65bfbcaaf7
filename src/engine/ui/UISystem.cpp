/*
 * Flattens the active nodes below the root canvases into one list, back to front, which drawing
 * reads forwards and hit testing backwards. Collect settles the layouts, then carries a UIContext
 * down the tree, letting the elements of each node change what it and its descendants inherit. The
 * list is shared and refilled by each Collect, so nothing may hold on to its entries. Questions
 * about a single node skip the list and build the context by climbing the parents.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticles.h"

namespace Orbek {
namespace {

/// The context of a node, given its parent's.
UIContext Enter(const Node& node, UIContext context) {
    // The node's own transform comes before its elements' influence, so they start from its place
    // on the screen.
    context.toScreen = context.toScreen * Affine::From(node.LocalPosition(), node.LocalAngle(), node.LocalScale());
    ForEachActive<UIElement>(node, [&](const UIElement& element) { element.Influence(context); });
    return context;
}

/// Null stands for the screen itself.
UIContext ContextOf(const Node* node) {
    // Climbs to the root first and enters the nodes on the way back, so influences apply from the
    // top down, starting with the whole screen as the clip.
    return node ? Enter(*node, ContextOf(node->Parent())) : UIContext{.toScreen = {}, .clip = {{}, Screen::Size()}};
}

bool FiltersKeepTap(const Node& node, Vec2 point) {
    bool kept = true;
    // After the first refusal the remaining elements are no longer asked.
    ForEachActive<UIElement>(node, [&](UIElement& element) { kept = kept && element.KeepsTap(point); });
    return kept;
}

} // namespace

void RegisterUIComponents(TypeRegistry& types) {
    types.AddComponent<UIRect>("UIRect");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasScaler>("CanvasScaler");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<RectClip>("RectClip");
    types.AddComponent<PopIn>("PopIn");
    types.AddComponent<Image>("Image");
    types.AddComponent<RawImage>("RawImage");
    types.AddComponent<Label>("Label");
    types.AddComponent<UIParticles>("UIParticles");
    types.AddComponent<Button>("Button");
    types.AddComponent<Toggle>("Toggle");
    types.AddComponent<ToggleGroup>("ToggleGroup");
    types.AddComponent<Slider>("Slider");
    types.AddComponent<InputField>("InputField");
    types.AddComponent<ScrollView>("ScrollView");
    types.AddComponent<RowLayout>("RowLayout");
    types.AddComponent<ColumnLayout>("ColumnLayout");
    types.AddComponent<GridLayout>("GridLayout");
    types.AddComponent<ContentFitter>("ContentFitter");
    types.AddComponent<LayoutIgnore>("LayoutIgnore");
}

void UISystem::DispatchInput() {
    for (const InputEvent& event : Input::Events())
        pointer.Dispatch(event);
}

const std::vector<UISystem::Shown>& UISystem::Collect() {
    // Has to come first: layouts move and resize nodes, and the contexts below store the resulting
    // transforms.
    layouts.Flush();
    shown.clear();
    canvases.ForEach([this](const Canvas& canvas) {
        // A nested canvas is reached from its root canvas; starting from it as well would list its
        // elements twice.
        if (canvas.IsRoot())
            CollectBelow(canvas.GetNode(), ContextOf(canvas.GetNode().Parent()));
    });
    // Stability matters: among equal orders the tree order stays, so parents lie behind children
    // and earlier siblings behind later ones. Orders 0, 5, 0 become first 0, last 0, 5.
    std::ranges::stable_sort(shown, {}, [](const Shown& entry) { return entry.context.sortingOrder; });
    return shown;
}

void UISystem::CollectBelow(const Node& node, UIContext context) {
    // The context is a copy, so what this node changes reaches its descendants but not its
    // siblings.
    context = Enter(node, context);
    ForEachActive<UIElement>(node, [&](UIElement& element) { shown.push_back({&element, context}); });
    for (const auto& child : node.Children())
        if (child->ActiveSelf())
            CollectBelow(*child, context);
}

void UISystem::Draw(DrawList& list) {
    for (const auto& [element, context] : Collect()) {
        // Skips only the drawing; such elements stay in the list and can still be hit if they meet
        // the conditions in HitTest.
        if (context.alpha <= 0.0f || context.clip.Empty())
            continue;
        list.PushClip(context.clip);
        element->Draw(list, context.toScreen, context.alpha);
        list.PopClip();
    }
}

Node* UISystem::HitTest(Vec2 point) {
    const auto& all = Get().Collect();
    // Searching from the back of the list finds the frontmost match. When a filter refuses the
    // point, the search goes on to the elements behind.
    const auto hit = std::find_if(all.rbegin(), all.rend(), [point](const Shown& entry) {
        const auto& [element, context] = entry;
        return element->CatchesTaps() && context.blocksTaps && context.clip.Contains(point) &&
               element->GetRect().ContainsScreenPoint(point) && FiltersKeepTap(element->GetNode(), point);
    });
    return hit == all.rend() ? nullptr : &hit->element->GetNode();
}

Node* UISystem::TapReceiver(Vec2 point) {
    Node* hit = HitTest(point);
    // Also called with null after a miss, so PressReceiver has to accept that.
    Node* receiver = PointerDispatcher::PressReceiver(hit);
    return receiver ? receiver : hit;
}

Rect UISystem::ScreenRectOf(const Node& node) {
    RebuildLayouts();
    const auto* rect = node.GetComponent<UIRect>();
    return rect ? rect->ScreenRect() : Rect{node.WorldPosition(), node.WorldPosition()};
}

bool UISystem::IsVisible(const Node& node) {
    if (!node.ActiveInHierarchy() || !node.GetComponentInParents<Canvas>())
        return false;
    // Comes before ContextOf because it rebuilds the layouts; the context would otherwise be
    // computed from outdated positions.
    const Rect rect = ScreenRectOf(node);
    // Includes the node's own influence, so its own fading or clipping counts too.
    const UIContext context = ContextOf(&node);
    return context.alpha > 0.0f && !rect.Intersection(context.clip).Empty();
}

} // namespace Orbek
