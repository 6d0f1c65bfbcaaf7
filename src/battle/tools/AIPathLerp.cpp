/*
 * Moves the follower along its path and gives its sprite one of two facings, turned by 0 or 180
 * degrees about the vertical axis.
 */
#include "battle/tools/AIPathLerp.h"

#include <glm/gtc/quaternion.hpp>

namespace Orbek {

void AIPathLerp::MovementUpdate(float deltaTime, Vec2& nextPosition, Quaternion& nextRotation) {
    simulatedRotation = CurrentRotation();
    Vec2 direction;
    nextPosition = CalculateNextPosition(direction, isStopped ? 0.0f : deltaTime);
    nextRotation = SimulateRotationTowardsExt(direction, deltaTime);
}

Quaternion AIPathLerp::SimulateRotationTowardsExt(Vec2 direction, float /*deltaTime*/) const {
    // Compares the squared length. With almost no movement the current facing stays, so a unit
    // that halts does not flip back to the left.
    if (glm::dot(direction, direction) < 1e-10f) {
        return simulatedRotation;
    }
    return glm::angleAxis(direction.x > 0.0f ? Radians(180.0f) : 0.0f, Vec3(0, 1, 0));
}

void AIPathLerp::OnTargetReached() {
    // A copy, so that the callback may set the next one.
    if (const auto callback = onPathEnd) {
        callback();
    }
}

} // namespace Orbek
