/*
 * Scales a node up from its activation by enlarging the transform handed down to it, until the
 * duration has passed.
 */
#include "engine/ui/PopIn.h"

#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

namespace Orbek {
namespace {

constexpr float StartScale = 0.75f;

} // namespace

void PopIn::Configure(const Properties& properties) {
    properties.Read("duration", duration);
}

void PopIn::OnActivate() {
    shownAt = Time::UnscaledElapsed();
}

void PopIn::Influence(UIContext& context) const {
    const auto age = static_cast<float>(Time::UnscaledElapsed() - shownAt);
    // This also keeps a duration of 0 from reaching the division below.
    if (age >= duration)
        return;
    const float scale = Lerp(StartScale, 1.0f, Evaluate(Ease::OutBack, age / duration));
    // Multiplied on the right, so it scales about the node's own origin.
    context.toScreen = context.toScreen * Affine::From(Vec2(0.0f), 0.0f, Vec2(scale));
}

} // namespace Orbek
