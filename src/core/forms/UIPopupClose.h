#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListeners.h"

namespace Orbek {

/// Hides its panel when the pointer goes down anywhere else. The panel must catch taps.
class UIPopupClose : public Component, public HoverListener {
public:
    void OnHoverChanged(bool inside) override { isPointerInside = inside; }

protected:
    void OnUpdate() override;
    void OnActivate() override;

private:
    bool isPointerInside = false;
    std::int64_t shownInTick = 0;
};

} // namespace Orbek
