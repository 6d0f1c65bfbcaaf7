/*
 * Reads a text's settings and draws it in a box centred on its node.
 */
#include "engine/render/WorldText.h"

#include "engine/scene/Properties.h"

namespace Orbek {

void WorldText::Configure(const Properties& properties) {
    WorldRenderer::Configure(properties);
    ReadTextProperties(properties);
    properties.Read("size", size);
}

void WorldText::Draw(DrawList& list, const Affine& toScreen) {
    // A size of zero shrinks the box to the node's position.
    const Vec2 half = size * PixelsPerUnit / 2.0f;
    DrawText(list, toScreen, {-half, half});
}

} // namespace Orbek
