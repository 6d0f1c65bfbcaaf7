#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"

namespace Orbek {

class BoneFollower;
class SkeletonPlayer;
class TypeRegistry;

/// Advances the active skeletons, then the nodes that follow their bones.
class Animations : public Service<Animations> {
public:
    void Update();

private:
    friend class BoneFollower;
    friend class SkeletonPlayer;

    ActiveList<SkeletonPlayer> players;
    ActiveList<BoneFollower> followers;
};

void RegisterAnimationComponents(TypeRegistry& types);

} // namespace Orbek
