#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace Orbek {

class LineRenderer;

/// A debugging aid: a fixed zigzag from blue to red.
class DrawLine : public Component {
public:
    /// Null until the start.
    LineRenderer* line = nullptr;
    /// Their depth does not show.
    std::array<Vec3, 4> pos{{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {2, 1, 1}}};
    float startTime = 0.0f;
    float curTime = 0.0f;

protected:
    void OnStart() override;
};

} // namespace Orbek
