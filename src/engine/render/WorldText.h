#pragma once

#include "engine/render/WorldRenderer.h"
#include "engine/text/TextBlock.h"

namespace Orbek {

/// A text in the world. Its font size is in design pixels, like a label's.
///
/// Properties: those of `TextBlock`, and `size`.
class WorldText : public WorldRenderer, public TextBlock {
public:
    /// The box around the node, in world units, that the text is aligned in and shrinks to. Without one the text is
    /// aligned on the node itself.
    Vec2 size{0};

    void Draw(DrawList& list, const Affine& toScreen) override;

protected:
    void Configure(const Properties& properties) override;
};

} // namespace Orbek
