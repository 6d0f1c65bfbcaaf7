/*
 * Configure resolves the listed paths to skeletons and OnStart queues a looping animation on each
 * one. A path without a skeleton is reported and left out, so the list holds no null pointers.
 */
#include "screens/scene/SceneSkeletonAnimManager.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/platform/Random.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void SceneSkeletonAnimManager::Configure(const Properties& properties) {
    for (const std::string& path : properties.Get<std::vector<std::string>>("skeletonAnimations")) {
        if (auto* skeleton = GetNode().Find<SkeletonPlayer>(path))
            skeletonAnimations.push_back(skeleton);
        else
            properties.Complain("skeletonAnimations", "names something that is not a skeleton");
    }
}

void SceneSkeletonAnimManager::OnStart() {
    for (SkeletonPlayer* skeleton : skeletonAnimations) {
        // front() needs at least one animation; a skeleton without any stays as it is.
        if (const auto& animations = skeleton->Data().animations; !animations.empty())
            skeleton->Queue(animations.front(), Random::Value(), {.loop = true});
    }
}

} // namespace Orbek
