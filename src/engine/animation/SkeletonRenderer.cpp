/*
 * Draws a skeleton's pose as a world renderer, tinted and blended towards a flash colour. One set
 * of properties configures both bases; activation starts the renderer before the player, and
 * deactivation undoes that in reverse.
 */
#include "engine/animation/SkeletonRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void SkeletonRenderer::Configure(const Properties& properties) {
    WorldRenderer::Configure(properties);
    ConfigurePlayer(properties);
    properties.Read("color", color);
    properties.Read("fillStrength", fillStrength);
}

void SkeletonRenderer::OnActivate() {
    WorldRenderer::OnActivate();
    Activate();
}

void SkeletonRenderer::OnDeactivate() {
    Deactivate();
    WorldRenderer::OnDeactivate();
}

void SkeletonRenderer::Draw(DrawList& list, const Affine& toScreen) {
    DrawPose(list, toScreen, {.tint = color, .flash = fillPhase * fillStrength, .flashColor = fillColor});
}

const Texture* SkeletonRenderer::BatchTexture() const {
    // Setup sprites decide, so the answer does not change with the animation; without one it is
    // null.
    for (const SkeletonData::Slot& slot : Data().slots)
        if (slot.setup.sprite)
            return slot.setup.sprite->texture;
    return nullptr;
}

} // namespace Orbek
