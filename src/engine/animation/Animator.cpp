/*
 * Binds bones to nodes once, on creation, and then writes the sampled bone offsets onto those
 * nodes each time the player advances. The rest pose stored with each target is the base for every
 * write, so offsets never pile up.
 */
#include "engine/animation/Animator.h"

#include "engine/render/WorldRenderer.h"
#include "engine/scene/Node.h"

namespace Orbek {

void Animator::SetTrigger(std::string_view name) {
    // Play empties the queue, so the idle animation has to be queued after it.
    Play(name);
    if (startAnimation)
        Queue(*startAnimation, 0, {.loop = startAnimationLoops});
}

void Animator::OnCreate() {
    Node& own = GetNode();
    // Bone offsets are in pixels. Nodes that carry world renderers are placed in world units, so
    // the offsets are scaled down for them.
    pixelOnNodes = own.GetComponentInChildren<WorldRenderer>() ? 1 / PixelsPerUnit : 1;
    for (std::size_t bone = 0; bone < Data().bones.size(); ++bone) {
        const std::string& name = Data().bones[bone].name;
        Node* node = own.Name() == name ? &own : own.FindDescendant(name);
        if (!node && bone == 0)
            node = &own;
        // A bone without a node is skipped, which is no error.
        if (!node)
            continue;
        const bool moves = std::ranges::any_of(Data().animations, [bone](const Animation& animation) {
            return !animation.bones[bone].position.keys.empty();
        });
        targets.push_back({node, bone, {node->LocalPosition(), node->LocalAngle(), node->LocalScale()}, moves});
    }
}

void Animator::OnActivate() {
    // Drops what was left from the last use. OnAdvanced then poses the nodes at once instead of at
    // the next tick.
    ClearState();
    Activate();
    OnAdvanced();
}

void Animator::OnAdvanced() {
    for (const Target& target : targets) {
        BonePose offset = BoneOffset(target.bone);
        offset.position *= pixelOnNodes;
        const BonePose pose = target.rest.With(offset);
        if (target.moves)
            target.node->SetLocalPosition(pose.position);
        target.node->SetLocalAngle(pose.angle);
        target.node->SetLocalScale(pose.scale);
    }
}

} // namespace Orbek
