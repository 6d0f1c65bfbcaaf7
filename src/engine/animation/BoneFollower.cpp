/*
 * Copies a bone's pose to the node after the skeletons have advanced. The bone's index is resolved
 * once on creation, and each Follow rebuilds the trail of poses through the last step and applies
 * its final entry to the node.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/Animations.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Properties.h"

namespace Orbek {
namespace {

/// In the animation's own time, so a swing is traced as finely at any speed.
constexpr float TrailStepsPerSecond = 30;
constexpr int MaxTrailSteps = 128;

// Climbs level by level. At each level the parent itself comes before its children, and the first
// match wins.
const SkeletonPlayer* FindNearestSkeleton(const Node& node) {
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (const auto* skeleton = parent->GetComponent<SkeletonPlayer>())
            return skeleton;
        for (const auto& sibling : parent->Children())
            if (const auto* skeleton = sibling->GetComponent<SkeletonPlayer>())
                return skeleton;
    }
    return nullptr;
}

} // namespace

void BoneFollower::Configure(const Properties& properties) {
    properties.Read("bone", boneName);
    source = properties.FindComponent<SkeletonPlayer>("source");
}

void BoneFollower::OnCreate() {
    if (!source)
        source = FindNearestSkeleton(GetNode());
    // A missing skeleton and an unknown bone end in the same error. The component then disables
    // itself, because Follow uses source unchecked.
    if (const auto index = source ? source->Data().FindBone(boneName) : std::nullopt) {
        bone = *index;
        return;
    }
    Log::Error("{0}: there is no bone '{1}' to follow.", GetNode().Path(), boneName);
    SetEnabled(false);
}

void BoneFollower::OnActivate() {
    Animations::Get().followers.Add(*this);
    trail.clear();
}

void BoneFollower::OnDeactivate() {
    Animations::Get().followers.Remove(*this);
}

void BoneFollower::Follow() {
    const float seconds = source->LastStep();
    // A step of 0.09 s gives ceil(2.7) = 3 poses, at 0.06, 0.03 and 0 s ago. A step of zero still
    // gives one, so trail.back() below always exists.
    const int steps = std::clamp(static_cast<int>(std::ceil(seconds * TrailStepsPerSecond)), 1, MaxTrailSteps);
    trail.clear();
    for (int stepsAgo = steps - 1; stepsAgo >= 0; --stepsAgo) {
        Affine pose = source->BoneTransform(bone, seconds * static_cast<float>(stepsAgo) / static_cast<float>(steps));
        pose.origin *= source->PixelSize();
        trail.push_back(pose);
    }

    const Affine& pose = trail.back();
    // A negative cross product means the axes are mirrored, which an angle cannot express, so the
    // flip goes into the y scale.
    const bool mirrored = Cross(pose.x, pose.y) < 0;
    Node& node = GetNode();
    node.SetLocalPosition(pose.origin);
    node.SetLocalAngle(pose.Angle());
    node.SetLocalScale(pose.Scale() * Vec2(1, mirrored ? -1 : 1));
}

} // namespace Orbek
