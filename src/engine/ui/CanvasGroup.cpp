/*
 * Reads a group's settings and folds alpha and tap blocking into the context;
 * `Control::AcceptsInput` asks for `interactable` itself.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Properties.h"

namespace Orbek {

void CanvasGroup::Configure(const Properties& properties) {
    properties.Read("alpha", alpha);
    properties.Read("interactable", interactable);
    properties.Read("blocksTaps", blocksTaps);
}

void CanvasGroup::Influence(UIContext& context) const {
    // Multiplies, so 0.5 inside 0.5 gives 0.25.
    context.alpha *= alpha;
    context.blocksTaps = context.blocksTaps && blocksTaps;
}

} // namespace Orbek
