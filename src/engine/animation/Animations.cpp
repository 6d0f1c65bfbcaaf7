/*
 * Drives the active skeletons and bone followers once per tick, and registers the animation
 * components under the names templates use.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"

namespace Orbek {

void Animations::Update() {
    players.ForEach(
        [seconds = Time::Delta()](SkeletonPlayer& player) { player.Advance(seconds, Time::UnscaledDelta()); });
    // Must come second: Follow reads the pose and the LastStep that Advance has just left, and
    // would otherwise lag a tick behind.
    followers.ForEach([](BoneFollower& follower) { follower.Follow(); });
}

void RegisterAnimationComponents(TypeRegistry& types) {
    types.AddComponent<Animator>("Animator");
    types.AddComponent<BoneFollower>("BoneFollower");
    types.AddComponent<SkeletonGraphic>("SkeletonGraphic");
    types.AddComponent<SkeletonRenderer>("SkeletonRenderer");
}

} // namespace Orbek
