#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <glm/ext/quaternion_float.hpp>

#include <vector>

namespace Orbek {

/// A turn in space. Of it a node shows the angle, and a mirror image when it faces away.
using Quaternion = glm::quat;

/// Moves its node to `destination` at a steady speed, along the way that the scene's `PathGrid` finds; without a grid,
/// straight there.
///
/// Properties: `destination`, `speed`, `repathRate`, `canMove`.
class PathFollower : public Component {
public:
    /// In the world.
    std::optional<Vec2> destination;
    /// World units a second.
    float speed = 3.0f;
    /// Seconds after which the way is searched again, in case the grid has changed.
    float repathRate = 0.5f;
    /// Without it the follower leaves its node alone.
    bool canMove = true;
    /// Holds the node where it is on the path.
    bool isStopped = false;

    bool shouldRecalculatePath() const;
    void SearchPath();

    /// Goes `deltaTime` further along the path, without moving the node yet. `direction` is zero when it stands still.
    Vec2 CalculateNextPosition(Vec2& direction, float deltaTime);
    virtual void MovementUpdate(float deltaTime, Vec2& nextPosition, Quaternion& nextRotation);
    void FinalizeMovement(Vec2 position, const Quaternion& rotation);

protected:
    /// The node has arrived at the end of its path: once, until there is a way to go again.
    virtual void OnTargetReached() {}
    Quaternion CurrentRotation() const;

    void Configure(const Properties& properties) override;
    void OnUpdate() override;

private:
    /// The points still to pass, the next one last.
    std::vector<Vec2> remaining;
    std::optional<Vec2> searchedDestination;
    double searchTime = 0.0;
    bool arrivalIsDue = false;
};

} // namespace Orbek
