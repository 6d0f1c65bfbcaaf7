#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Service.h"

#include <vector>

namespace Orbek {

class UIRect;

/// The layouts that are out of date.
class LayoutQueue : public Service<LayoutQueue> {
public:
    /// Something has changed that the rectangle's own layout or fitter, or its parent's layout, depends on.
    void MarkDirty(UIRect& rect);
    void Flush();

private:
    /// Each is the outermost of a chain of layouts that depend on each other's sizes.
    std::vector<Handle<UIRect>> dirty;
    const UIRect* rebuilding = nullptr;
};

/// Brings every active layout up to date now, for code that reads sizes or positions right after a change.
inline void RebuildLayouts() {
    LayoutQueue::Get().Flush();
}

} // namespace Orbek
