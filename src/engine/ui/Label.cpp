#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutQueue.h"

namespace Orbek {

void Label::Configure(const Properties& properties) {
    ReadTextProperties(properties);
    Graphic::Configure(properties);
}

std::optional<std::string> Label::LinkAtScreenPoint(Vec2 screenPoint) const {
    return LinkAt(GetRect().LocalRect(), GetRect().ScreenToLocal(screenPoint));
}

void Label::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    const Rect box = GetRect().LocalRect();
    if (!Text().empty() && list.IsVisible(toScreen, box))
        DrawText(list, toScreen, box, Color::White().WithAlpha(alpha));
}

std::optional<float> Label::PreferredLength(Axis axis) const {
    if (Text().empty())
        return 0.0f;
    return std::ceil(axis == AxisX ? MeasureText().x : MeasureText(GetRect().Width()).y);
}

void Label::OnTextChanged() {
    if (IsActive() && GetNode().GetComponent<ContentFitter>())
        LayoutQueue::Get().MarkDirty(GetRect());
}

} // namespace Orbek
