#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

/// Confines drawing and taps on its node and below to its rectangle.
class RectClip : public UIElement {
public:
    void Influence(UIContext& context) const override;
};

} // namespace Orbek
