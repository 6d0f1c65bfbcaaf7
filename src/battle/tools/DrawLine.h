#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

class LineRenderer;

/// A debugging aid: a fixed zigzag from blue to red.
class DrawLine : public Component {
public:
    /// Null until the start.
    LineRenderer* line = nullptr;
    float startTime = 0.0f;

protected:
    void OnStart() override;
};

} // namespace Orbek
