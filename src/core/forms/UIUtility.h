#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/LayoutQueue.h"

namespace Orbek::UIUtility {

/// Brings the layout below `root` up to date now instead of at the end of the tick.
inline void RefreshContentFitters(const Node* root) {
    if (root && root->ActiveInHierarchy())
        LayoutQueue::Get().Flush(root);
}

} // namespace Orbek::UIUtility
