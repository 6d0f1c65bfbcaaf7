/*
 * Walks a node along a path in three stages each update: search again when due, work out the next
 * position and rotation, then apply them to the node. The search fills `remaining`, the movement
 * stage uses it up, and the last stage reports the arrival once it is empty. `arrivalIsDue` links
 * the first stage to the last, so that one journey is announced once.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/navigation/PathGrid.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

namespace Orbek {
namespace {

/// Nearer than this is the same place, whatever a parent's transform has rounded.
constexpr float Tolerance = 1e-3f;

} // namespace

void PathFollower::Configure(const Properties& properties) {
    // Read into a local first, so that `destination` stays unset unless the property is there.
    if (Vec2 point; properties.Read("destination", point))
        destination = point;
    properties.Read("speed", speed);
    properties.Read("repathRate", repathRate);
    properties.Read("canMove", canMove);
}

void PathFollower::OnUpdate() {
    if (shouldRecalculatePath())
        SearchPath();
    if (!canMove)
        return;
    Vec2 position;
    Quaternion rotation;
    MovementUpdate(Time::Delta(), position, rotation);
    FinalizeMovement(position, rotation);
}

bool PathFollower::shouldRecalculatePath() const {
    // A changed or cleared destination is searched at once; an unchanged one waits for
    // `repathRate` seconds.
    return destination != searchedDestination || (destination && Time::Elapsed() - searchTime >= repathRate);
}

void PathFollower::SearchPath() {
    const bool isNewDestination = std::exchange(searchedDestination, destination) != destination;
    searchTime = Time::Elapsed();
    if (!destination) {
        remaining.clear();
        arrivalIsDue = false;
        return;
    }
    const Vec2 here = GetNode().WorldPosition();
    const auto* grid = Scene::FindComponent<PathGrid>();
    remaining = grid ? grid->FindPath(here, *destination) : std::vector{*destination};
    // The next point goes to the back, where `pop_back` removes it cheaply; the end of the path is
    // now at the front.
    std::ranges::reverse(remaining);
    // A repeated search that ends where the node already stands must not announce the arrival
    // again. A new destination is announced even when the node is on it.
    if (isNewDestination || glm::distance(here, remaining.front()) > Tolerance)
        arrivalIsDue = true;
    else
        remaining.clear();
}

Vec2 PathFollower::CalculateNextPosition(Vec2& direction, float deltaTime) {
    Vec2 position = GetNode().WorldPosition();
    direction = Vec2(0.0f);
    // One step may pass several points: with a reach of 1.5 and the next point 1 away, the
    // remaining 0.5 is spent on the leg after it.
    for (float reach = speed * deltaTime; reach > 0.0f && !remaining.empty();) {
        const float distance = glm::distance(position, remaining.back());
        direction = Direction(remaining.back() - position);
        if (distance > reach)
            return position + direction * reach;
        position = remaining.back();
        remaining.pop_back();
        reach -= distance;
    }
    return position;
}

void PathFollower::MovementUpdate(float deltaTime, Vec2& nextPosition, Quaternion& nextRotation) {
    Vec2 direction;
    // Zero time gives zero reach, so a stopped node keeps both its place and its remaining points.
    nextPosition = CalculateNextPosition(direction, isStopped ? 0.0f : deltaTime);
    nextRotation = CurrentRotation();
}

Quaternion PathFollower::CurrentRotation() const {
    const Node& node = GetNode();
    const float mirrorAngle = node.LocalScale().x < 0.0f ? Radians(180.0f) : 0.0f;
    return glm::angleAxis(Radians(node.LocalAngle()), Vec3(0, 0, 1)) * glm::angleAxis(mirrorAngle, Vec3(0, 1, 0));
}

void PathFollower::FinalizeMovement(Vec2 position, const Quaternion& rotation) {
    Node& node = GetNode();
    node.SetWorldPosition(position);
    // An unchanged rotation is not written back, since the round trip would turn a local angle of
    // 270 into -90.
    if (rotation != CurrentRotation()) {
        const bool facesAway = (rotation * Vec3(0, 0, 1)).z < 0.0f;
        // Mirroring is a half turn about the Y axis, which leaves that axis in place, so the angle
        // reads the same from it either way.
        node.SetLocalAngle(SignedAngle({0, 1}, Vec2(rotation * Vec3(0, 1, 0))));
        node.SetLocalScale({std::copysign(node.LocalScale().x, facesAway ? -1.0f : 1.0f), node.LocalScale().y});
    }
    // The flag is lowered before the call, so a search started inside `OnTargetReached` can raise
    // it again.
    if (remaining.empty() && std::exchange(arrivalIsDue, false))
        OnTargetReached();
}

} // namespace Orbek
