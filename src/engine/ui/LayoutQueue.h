#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Service.h"

#include <vector>

namespace Orbek {

class Node;
class UIRect;

/// The layouts that are out of date.
class LayoutQueue : public Service<LayoutQueue> {
public:
    /// Something has changed that the rectangle's own layout or fitter, or its parent's layout, depends on.
    void MarkDirty(UIRect& rect);
    /// With a `subtree`, only the layouts in it and those that it is part of; the others stay out of date.
    void Flush(const Node* subtree = nullptr);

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
