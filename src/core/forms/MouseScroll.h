#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListeners.h"

namespace Orbek {

class ScrollView;

/// Lets the pointer's place over a scroll view choose what it shows, with a dead margin at each edge.
class MouseScroll : public Component, public HoverListener {
public:
    /// Leaves the scrolling to the view.
    void Init() { m_OverrideScrolling = false; }

    void OnHoverChanged(bool inside) override { isPointerInside = inside; }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDeactivate() override { isPointerInside = false; }

private:
    ScrollView* m_ScrollRect = nullptr;
    /// Shares of the view's width and height.
    float scrollXBuffer = 0.0f;
    float scrollYBuffer = 0.0f;
    bool clampScroll = true;
    bool m_OverrideScrolling = false;
    bool isPointerInside = false;
};

} // namespace Orbek
