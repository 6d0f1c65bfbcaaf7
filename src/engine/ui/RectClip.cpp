/*
 * Intersects with the inherited clip, so nested ones can only narrow it.
 */
#include "engine/ui/RectClip.h"

namespace Orbek {

void RectClip::Influence(UIContext& context) const {
    context.clip = context.clip.Intersection(context.toScreen.Bounds(GetRect().LocalRect()));
}

} // namespace Orbek
