/*
 * Sorts a form group's canvas by depth: depth 3 gives order 300. OnCreate must run before
 * SetDepth.
 */
#include "core/forms/UGuiGroupHelper.h"

#include "engine/ui/Canvas.h"

namespace Orbek {

void UGuiGroupHelper::OnCreate() {
    m_CachedCanvas = &GetNode().GetOrAddComponent<Canvas>();
    m_CachedCanvas->GetRect().StretchOverParent();
}

void UGuiGroupHelper::SetDepth(int depth) {
    m_CachedCanvas->SetSortingOrder(DepthFactor * depth);
}

} // namespace Orbek
