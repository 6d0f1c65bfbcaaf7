#pragma once

#include "engine/render/WorldRenderer.h"

#include <vector>

namespace Orbek {

/// A band through some points, whose width and colour change from its start to its end.
///
/// Properties: `points`, `startWidth`, `endWidth`, `startColor`, `endColor`.
class LineRenderer : public WorldRenderer {
public:
    /// In world units from the node, as are the widths.
    std::vector<Vec2> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

    void Draw(DrawList& list, const Affine& toScreen) override;

protected:
    void Configure(const Properties& properties) override;
};

} // namespace Orbek
