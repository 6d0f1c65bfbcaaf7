#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UIElement.h"

namespace Orbek {

class Canvas;
class TypeRegistry;

/// Draws the canvases and feeds them input. A screen on which nothing happens costs nothing per tick.
/// Points and rectangles are screen pixels from the bottom left.
class UISystem : public Service<UISystem> {
public:
    /// Hands this tick's input to the widgets.
    void DispatchInput();
    /// Adds every canvas to the frame, back to front.
    void Draw(DrawList& list);

    /// The frontmost node that catches a tap at the point; null when none does.
    static Node* HitTest(Vec2 point);
    /// The node that a tap at the point would operate, else the one that would merely stop it, else null.
    static Node* TapReceiver(Vec2 point);
    /// The node's rectangle, or just its position when it has none.
    static Rect ScreenRectOf(const Node& node);
    /// Whether the node is active below a canvas, not faded out, and at least partly on screen and inside its clips.
    /// What covers it is not considered.
    static bool IsVisible(const Node& node);

private:
    friend class Canvas;

    struct Shown {
        UIElement* element;
        UIContext context;
    };

    /// Every active element, back to front. Valid until the next call.
    const std::vector<Shown>& Collect();
    void CollectBelow(const Node& node, UIContext context);

    LayoutQueue layouts;
    PointerDispatcher pointer;
    ActiveList<Canvas> canvases;
    std::vector<Shown> shown;
};

void RegisterUIComponents(TypeRegistry& types);

} // namespace Orbek
