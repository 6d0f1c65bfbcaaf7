#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Orbek {

class SkeletonPlayer;

/// Loops the first animation of each decoration, each a moment late so that they do not move in step.
/// `skeletonAnimations` lists the paths of their nodes.
class SceneSkeletonAnimManager : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnStart() override;

private:
    std::vector<SkeletonPlayer*> skeletonAnimations;
};

} // namespace Orbek
