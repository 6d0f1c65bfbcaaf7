/*
 * Joins a form's Graphic with a SkeletonPlayer: both read the same properties, and drawing hands
 * the node's transform and the tint to DrawPose.
 */
#include "engine/animation/SkeletonGraphic.h"

#include "engine/render/DrawList.h"

namespace Orbek {

void SkeletonGraphic::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    ConfigurePlayer(properties);
}

void SkeletonGraphic::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    DrawPose(list, toScreen, {.tint = Tint(alpha)});
}

} // namespace Orbek
