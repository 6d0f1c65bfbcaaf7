#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Orbek {

/// A bar whose fill covers its share of the fill's parent, from the left. It only shows its value unless its template
/// makes it interactable.
class Slider : public Control, public DragListener {
public:
    Slider();

    float Value() const { return value; }
    /// Clamped to 0..1.
    void SetValue(float newValue);

    bool CatchesTaps() const override { return interactable; }
    void OnGrab(Vec2 point) override { SlideTo(point); }
    void OnDrag(Vec2 point, Vec2) override { SlideTo(point); }

    Signal<float> changed;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    void SlideTo(Vec2 screenPoint);
    void RefreshFill();

    UIRect* fill = nullptr;
    float value = 0.0f;
};

} // namespace Orbek
