#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/RectClip.h"

namespace Orbek {

/// Shows a part of its content, which is one of its children, and moves it in one direction by dragging and by the
/// wheel. Content that is thrown glides on, and content beyond its ends springs back. It runs on unscaled time.
class ScrollView : public RectClip, public DragListener {
public:
    UIRect& Content() const { return *content; }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition() const;
    /// Brings the layouts up to date first, and stops a glide.
    void SetNormalizedPosition(float position);
    /// The same with a value for each direction, of which the view takes its own.
    void SetNormalizedPosition(Vec2 position) { SetNormalizedPosition(position[axis]); }

    bool CatchesTaps() const override { return true; }
    void OnGrab(Vec2) override;
    void OnDrag(Vec2, Vec2 movement) override;
    void OnRelease() override { held = false; }
    void OnWheel(float notches) override;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDeactivate() override;

private:
    /// How far the content has moved from its start, which is its top or its left end.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    /// Which way the content moves as the offset grows.
    float Forward() const { return axis == AxisY ? 1.0f : -1.0f; }

    UIRect* content = nullptr;
    Axis axis = AxisY;
    bool held = false;
    float draggedThisTick = 0.0f;
    /// Of the offset, in design pixels a second.
    float speed = 0.0f;
};

} // namespace Orbek
