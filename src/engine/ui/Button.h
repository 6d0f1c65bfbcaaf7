/*
 * Emits `clicked` for a tap, unless the control or a group above it refuses input.
 */
#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Orbek {

class Button : public Control {
public:
    void OnClick(Vec2) override {
        if (AcceptsInput())
            clicked.Emit();
    }

    Signal<> clicked;
};

} // namespace Orbek
