/*
 * Draws a text block and reports its size to the layout. A change of text starts the bump and, if
 * a `ContentFitter` is on the node, queues a new layout.
 */
#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutQueue.h"

namespace Orbek {
namespace {

constexpr double BumpSeconds = 0.25;

} // namespace

void Label::Configure(const Properties& properties) {
    // Comes first because `Graphic::Configure` falls back on the colour that the text has by then.
    ReadTextProperties(properties);
    properties.Read("bump", bump);
    Graphic::Configure(properties);
}

std::optional<std::string> Label::LinkAtScreenPoint(Vec2 screenPoint) const {
    return LinkAt(GetRect().LocalRect(), GetRect().ScreenToLocal(screenPoint));
}

void Label::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    const Rect box = GetRect().LocalRect();
    if (!Text().empty() && list.IsVisible(toScreen, box))
        DrawText(list, toScreen * Affine::From(Vec2(0.0f), 0, Vec2(BumpScale())), box, Color::White().WithAlpha(alpha));
}

float Label::BumpScale() const {
    if (bump == 0)
        return 1;
    const float left = Clamp01(static_cast<float>((bumpEndsAt - Time::UnscaledElapsed()) / BumpSeconds));
    // Squaring makes the bump fade fast at first: 0.2 gives 1.2 at the change, 1.05 halfway and 1
    // at the end.
    return 1 + bump * left * left;
}

std::optional<float> Label::PreferredLength(Axis axis) const {
    if (Text().empty())
        return 0.0f;
    // The height is measured at the current width, so the width has to be settled first.
    return std::ceil(axis == AxisX ? MeasureText().x : MeasureText(GetRect().Width()).y);
}

void Label::OnTextChanged() {
    // An inactive label needs no mark, as its fitter marks the rectangle on activation.
    if (!IsActive())
        return;
    if (bump != 0)
        bumpEndsAt = Time::UnscaledElapsed() + BumpSeconds;
    if (GetNode().GetComponent<ContentFitter>())
        LayoutQueue::Get().MarkDirty(GetRect());
}

} // namespace Orbek
