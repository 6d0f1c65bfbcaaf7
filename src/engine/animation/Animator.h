#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/scene/Component.h"

namespace Orbek {

/// Moves nodes, not sprites, with a skeleton's animations: each bone drives the node of its name, relative to the pose
/// that the template gave it. The first bone drives the animator's own node when no node has its name.
///
/// The template's `animation` is the one it idles in.
class Animator : public Component, public SkeletonPlayer {
public:
    Animator() : SkeletonPlayer(1) {}

    /// Plays the animation of that name once, then idles again.
    void SetTrigger(std::string_view name);

protected:
    void Configure(const Properties& properties) override { ConfigurePlayer(properties); }
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { Deactivate(); }
    void OnAdvanced() override;

private:
    struct Target {
        Node* node = nullptr;
        std::size_t bone = 0;
        BonePose rest;
        /// Only a position that some animation keys is set, so that a layout can still place the others.
        bool moves = false;
    };

    std::vector<Target> targets;
    float pixelOnNodes = 1;
};

} // namespace Orbek
