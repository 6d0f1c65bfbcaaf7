#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <vector>

namespace Orbek {

class SkeletonPlayer;

/// Gives its node the pose of a bone. The node's parent must lie where the skeleton's node does.
///
/// Template properties: `bone`; `source`, the skeleton's node, by default the nearest one among parents and siblings.
class BoneFollower : public Component {
public:
    /// The node's local transform at even steps through the last tick, the present one last. A fast swing covers much
    /// of a turn in one tick, and a collider on the node must go the whole way round.
    /// Empty from the activation to the end of that tick, while the node still has the pose of its last use.
    std::span<const Affine> Trail() const { return trail; }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Animations;

    void Follow();

    std::string boneName;
    const SkeletonPlayer* source = nullptr;
    std::size_t bone = 0;
    std::vector<Affine> trail;
};

} // namespace Orbek
