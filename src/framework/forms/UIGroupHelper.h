#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

/// The component on the node of each UI group; it turns the group's depth into drawing order.
class UIGroupHelper : public Component {
public:
    virtual void SetDepth(int depth) = 0;
};

} // namespace Orbek
