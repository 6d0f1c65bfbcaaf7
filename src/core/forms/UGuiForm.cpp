/*
 * Runs a form's canvas, sorting and fades. OnInit must come first, as the other hooks use the
 * canvas and group it stores. Fades share one lifetime, which is ended before a new one starts, so
 * that two never drive the alpha together.
 */
#include "core/forms/UGuiForm.h"

#include "core/forms/UIExtension.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Orbek {

void UGuiForm::OnInit(const std::any&) {
    Node& node = GetNode();
    m_CachedCanvas = &node.GetOrAddComponent<Canvas>();
    originalDepth = m_CachedCanvas->SortingOrder();
    m_CanvasGroup = &node.GetOrAddComponent<CanvasGroup>();
    m_CachedCanvas->GetRect().StretchOverParent();
    // Now, so that it never learns the names of cells that the form adds later.
    UIBehavior::Of(node);
}

void UGuiForm::OnOpen(const std::any&) {
    FadeIn();
}

void UGuiForm::OnResume() {
    FadeIn();
}

void UGuiForm::OnClose(bool) {
    routines.End();
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // A difference keeps nested canvases in order. With depths 2 and 3 and an original order of 5,
    // the target is 505: from 5, every canvas gains 500, so a child at 7 goes to 507.
    const int delta = DepthFactor * (uiGroupDepth + depthInUIGroup) + originalDepth - m_CachedCanvas->SortingOrder();
    for (Canvas* canvas : GetNode().GetComponentsInChildren<Canvas>())
        canvas->SetSortingOrder(canvas->SortingOrder() + delta);
}

void UGuiForm::Close(bool ignoreFade) {
    if (!IsOpen())
        return;
    routines.End();
    if (ignoreFade)
        UIExtension::CloseUIForm(*this);
    else
        StartRoutine(FadeOutAndClose());
}

void UGuiForm::StartRoutine(Routine routine) {
    if (IsOpen())
        Routines::Start(routines.Get(), std::move(routine));
}

void UGuiForm::FadeIn() {
    routines.End();
    m_CanvasGroup->SetAlpha(0.0f);
    // Undoes what a fade-out that was cut short has switched off.
    m_CanvasGroup->SetInteractable(true);
    StartRoutine(UIExtension::FadeToAlpha(*m_CanvasGroup, 1.0f, FadeTime));
}

Routine UGuiForm::FadeOutAndClose() {
    m_CanvasGroup->SetInteractable(false);
    co_await UIExtension::FadeToAlpha(*m_CanvasGroup, 0.0f, FadeTime);
    UIExtension::CloseUIForm(*this);
}

} // namespace Orbek
