/*
 * Scrolls by moving the content node, whose position is the only record of the offset. Drags and
 * the wheel move it at once, while `OnUpdate` measures the speed of a held drag and, after the
 * release, uses that speed to glide and spring back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/RectClip.h"

#include <utility>

namespace Orbek {
namespace {

constexpr float WheelStep = 90.0f;
/// The share of a drag that moves content which is already beyond an end.
constexpr float OverdragGive = 0.35f;
constexpr float RestingSpeed = 12.0f;

// Shares per tick.
constexpr float SpeedSmoothing = 0.4f;
constexpr float GlideKeeps = 0.96f;
constexpr float OvershootKeeps = 0.55f;
constexpr float SpringBack = 0.2f;

} // namespace

void ScrollView::Configure(const Properties& properties) {
    content = properties.FindComponent<UIRect>("content");
    if (content && content->GetNode().Parent() != &GetNode())
        properties.Complain("content", "is not a child of the view");
    axis = properties.Get("horizontal", false) ? AxisX : AxisY;
}

void ScrollView::OnCreate() {
    RectClip::OnCreate();
    // The other methods use `content` without a check, so an empty child stands in when none was
    // configured.
    if (!content)
        content = &Node::Create("Content", &GetNode()).AddComponent<UIRect>();
}

// With a view top at 100 and a content top at 250 in its own space, a position of -150 gives 0 and
// one of -50 gives 100.
float ScrollView::Offset() const {
    const Rect view = GetRect().LocalRect();
    const Rect inner = content->LocalRect();
    const Vec2 position = content->GetNode().LocalPosition();
    return axis == AxisY ? position.y + inner.max.y - view.max.y : view.min.x - position.x - inner.min.x;
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->GetNode().LocalPosition();
    position[axis] += (offset - Offset()) * Forward();
    content->GetNode().SetLocalPosition(position);
}

// Content shorter than the view gives 0, so it rests at its start.
float ScrollView::MaxOffset() const {
    return std::max(content->Size()[axis] - GetRect().Size()[axis], 0.0f);
}

float ScrollView::NormalizedPosition() const {
    const float fromStart = MaxOffset() > 0.0f ? Offset() / MaxOffset() : 0.0f;
    return axis == AxisY ? 1.0f - fromStart : fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
    // `MaxOffset` depends on the content's size, which a pending layout may still change.
    RebuildLayouts();
    speed = 0.0f;
    // A value that isn't finite goes to the start. Others aren't clamped here; `OnUpdate` springs
    // back from beyond an end.
    const float fromStart = std::isfinite(position) ? (axis == AxisY ? 1.0f - position : position) : 0.0f;
    SetOffset(fromStart * MaxOffset());
}

void ScrollView::OnGrab(Vec2) {
    held = true;
    speed = 0.0f;
}

void ScrollView::OnDrag(Vec2, Vec2 movement) {
    const float offset = Offset();
    float step = GetNode().WorldTransform().Inverse().Vector(movement)[axis] * Forward();
    // The part of the step that counts in full. At offset 90 of 100, a step of 30 has 10 within
    // the limit and 20 beyond, which makes 10 + 20 * 0.35 = 17. The range includes the current
    // offset, so dragging back from beyond an end isn't damped.
    const float limit = std::clamp(offset + step, std::min(offset, 0.0f), std::max(offset, MaxOffset())) - offset;
    step = limit + (step - limit) * OverdragGive;
    draggedThisTick += step;
    SetOffset(offset + step);
}

void ScrollView::OnWheel(float notches) {
    speed = 0.0f;
    SetOffset(std::clamp(Offset() - notches * WheelStep, 0.0f, MaxOffset()));
}

void ScrollView::OnUpdate() {
    const float dragged = std::exchange(draggedThisTick, 0.0f);
    if (held) {
        // Holding still keeps 60% of the speed each tick, so a pause before letting go weakens the
        // throw.
        speed = Lerp(speed, dragged / Time::TickSeconds, SpeedSmoothing);
        return;
    }
    const float offset = Offset();
    const float beyond = offset - std::clamp(offset, 0.0f, MaxOffset());
    const bool inside = std::abs(beyond) < 0.01f;
    if (speed == 0.0f && inside)
        return;
    speed *= inside ? GlideKeeps : OvershootKeeps;
    // Decay alone would take very long to reach 0, which the early return above waits for.
    if (std::abs(speed) < RestingSpeed)
        speed = 0.0f;
    // An overshoot of 50 loses 10 in a tick; one below 0.5 goes at once.
    SetOffset(offset + speed * Time::TickSeconds - (std::abs(beyond) < 0.5f ? beyond : beyond * SpringBack));
}

void ScrollView::OnDeactivate() {
    // A hidden node hears no `OnRelease`, so `held` would otherwise stay set.
    held = false;
    speed = 0.0f;
}

} // namespace Orbek
