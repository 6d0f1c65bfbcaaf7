#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SolidIndex.h"

namespace Orbek {

/// Walks a trigger along the way it went in a tick, in strides too short to step over a body, and reports each contact
/// as it begins and ends. A blade that turns twice in one tick thus hits twice, as it would in slow motion.
///
/// Box2D's own sensors will not do: they look only at the end of a step, and never at static bodies unless they are
/// dynamic themselves.
class TriggerSweep {
public:
    explicit TriggerSweep(const SolidIndex& solids) : solids(solids) {}

    void Run(Collider& trigger);

private:
    using Notification = void (TriggerListener::*)(const TriggerContact&);

    struct Candidate {
        Collider* solid = nullptr;
        std::uint64_t serial = 0;
        Shape shape;
        bool wasTouching = false;
        bool touching = false;
    };

    void TracePath(Collider& trigger);
    void FindCandidates(Collider& trigger);
    Candidate& CandidateFor(Collider& solid);
    /// False when a listener has hidden the trigger or sent it another way.
    bool Visit(Collider& trigger, const Shape& place);
    static bool Notify(const Candidate& candidate, Notification notification, Collider& trigger, Vec2 position);

    const SolidIndex& solids;
    // Kept between runs only for their memory.
    std::vector<Shape> path;
    std::vector<Candidate> candidates;
};

} // namespace Orbek
