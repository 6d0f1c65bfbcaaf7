#pragma once

#include "engine/navigation/PathFollower.h"

#include <functional>

namespace Orbek {

/// A path follower for a sprite that is drawn facing left: it is mirrored while it walks to the right.
class AIPathLerp : public PathFollower {
public:
    Quaternion simulatedRotation{1, 0, 0, 0};
    std::function<void()> onPathEnd;

    void MovementUpdate(float deltaTime, Vec2& nextPosition, Quaternion& nextRotation) override;
    /// The turn takes no time.
    Quaternion SimulateRotationTowardsExt(Vec2 direction, float deltaTime) const;

protected:
    void OnTargetReached() override;
};

} // namespace Orbek
