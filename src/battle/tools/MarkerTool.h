#pragma once

#include "engine/render/WorldRenderer.h"

namespace Orbek {

/// Marks its node's place with a disc, but only while the deployment has `debugControls` on.
///
/// Properties: `radius` (world units, whatever the node's scale), `color`.
class MarkerTool : public WorldRenderer {
public:
    float radius = 0.1f;
    Color color{1, 0, 0, 1};

    MarkerTool() { sortingLayer = SortingLayer::Overlay; }

    void Draw(DrawList& list, const Affine& toScreen) override;

protected:
    void Configure(const Properties& properties) override;
};

} // namespace Orbek
