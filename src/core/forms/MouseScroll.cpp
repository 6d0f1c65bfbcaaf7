/*
 * While the pointer is inside and overriding is on, each tick turns the pointer's place in the
 * view into a normalized scroll position. Without the view found at creation, it does nothing.
 */
#include "core/forms/MouseScroll.h"

#include "engine/input/Input.h"
#include "engine/scene/Properties.h"
#include "engine/ui/ScrollView.h"

namespace Orbek {

void MouseScroll::Configure(const Properties& properties) {
    properties.Read("scrollXBuffer", scrollXBuffer);
    properties.Read("scrollYBuffer", scrollYBuffer);
    properties.Read("clampScroll", clampScroll);
    properties.Read("overrideScrolling", m_OverrideScrolling);
}

void MouseScroll::OnCreate() {
    m_ScrollRect = GetNode().GetComponent<ScrollView>();
}

void MouseScroll::OnUpdate() {
    if (!m_OverrideScrolling || !isPointerInside || !m_ScrollRect)
        return;
    const UIRect& view = m_ScrollRect->GetRect();
    const Vec2 margin = view.Size() * Vec2(scrollXBuffer, scrollYBuffer);
    const Vec2 pointer = view.ScreenToLocal(Input::PointerPosition());
    const Vec2 position = (pointer + (view.Size() - margin) * view.Pivot()) / (view.Size() - 2.0f * margin);
    // With clamping off, a pointer in the margins can give a position outside 0 to 1, which is
    // passed on as it is.
    m_ScrollRect->SetNormalizedPosition(clampScroll ? glm::clamp(position, 0.0f, 1.0f) : position);
}

} // namespace Orbek
