/*
 * Replays a trigger's motion since its last run and tells the listeners of the bodies it met.
 * TracePath lays out the places it passed, FindCandidates gathers the solids near them, and Run
 * steps along the path while Visit compares each place with what was touching before. The
 * trigger's touches and past carry over to its next run. The path and candidates serve one run at
 * a time, so a listener must not start another on the same object.
 */
#include "engine/physics/TriggerSweep.h"

#include "engine/animation/BoneFollower.h"
#include "engine/scene/Node.h"

namespace Orbek {
namespace {

constexpr float ShortestStride = 0.01f;
/// Six times across the battlefield at the shortest stride. A trigger that goes further in one step is looked for at
/// this many points of its way, which may pass over a thin body; one point for each stride took seconds a step.
constexpr int MostStrides = 4096;

Affine Between(const Affine& from, const Affine& to, float share) {
    return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share), Lerp(from.origin, to.origin, share)};
}

} // namespace

void TriggerSweep::Run(Collider& trigger) {
    if (trigger.follower && trigger.follower->Trail().empty())
        return;
    trigger.sweepInterrupted = false;
    TracePath(trigger);
    FindCandidates(trigger);
    if (candidates.empty())
        return;

    const auto thickness = [](const Candidate& candidate) { return candidate.shape.Thickness(); };
    const float thinnest = thickness(*std::ranges::min_element(candidates, {}, thickness));
    // With a thinnest solid of 0.3 and a trigger of 0.1 the stride is 0.2, so a way of 0.9 gives
    // 4.5 and is walked in 5 strides.
    const float stride = std::max((thinnest + path.back().Thickness()) / 2, ShortestStride);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float needed = Travel(path[i - 1], path[i]) / stride;
        // Compared before the cast, because turning a float too large for an int into one is
        // undefined.
        const int strides = needed < MostStrides ? static_cast<int>(needed) + 1 : MostStrides;
        for (int taken = 1; taken <= strides; ++taken) {
            const float share = static_cast<float>(taken) / static_cast<float>(strides);
            if (!Visit(trigger, taken == strides ? path[i] : Between(path[i - 1], path[i], share)))
                return;
        }
    }

    // Visit clears wasTouching at each change, so a contact that ended and began again on the way
    // gets no stay.
    for (const Candidate& candidate : candidates)
        if (candidate.wasTouching && !Notify(candidate, &TriggerListener::OnTriggerStay, trigger, path.back().center))
            return;
}

void TriggerSweep::TracePath(Collider& trigger) {
    const Collider::Past present = trigger.Present();
    const bool cameAWay = trigger.past && !(trigger.body && trigger.body->teleported);
    path.clear();
    // After a teleport, or without a past, the path starts and ends at the present place, so
    // nothing in between is hit.
    path.push_back(cameAWay ? trigger.past->shape : present.shape);

    if (cameAWay && trigger.follower && trigger.follower->Trail().size() > 1) {
        const std::span<const Affine> trail = trigger.follower->Trail();
        const Affine onFollower =
            trigger.follower->GetNode().WorldTransform().Inverse() * trigger.GetNode().WorldTransform();
        for (std::size_t i = 1; i < trail.size(); ++i) {
            // With a trail of 4 the shares are 1/4, 2/4 and 3/4; the present shape, added last,
            // stands for the fourth.
            const float share = static_cast<float>(i) / static_cast<float>(trail.size());
            const Affine base = Between(trigger.past->base, present.base, share);
            path.push_back(trigger.shape.Transformed(base * trail[i - 1] * onFollower));
        }
    }
    path.push_back(present.shape);
    trigger.past = present;
}

void TriggerSweep::FindCandidates(Collider& trigger) {
    Rect bounds = path.front().Bounds();
    for (const Shape& place : std::span(path).subspan(1)) {
        const Rect around = place.Bounds();
        bounds = {glm::min(bounds.min, around.min), glm::max(bounds.max, around.max)};
    }

    candidates.clear();
    std::erase_if(trigger.touches, [](const Handle<Collider>& solid) { return !solid; });
    // Solids touched before are candidates wherever they are now, or their end would go
    // unreported.
    for (const Handle<Collider>& solid : trigger.touches) {
        Candidate& candidate = CandidateFor(*solid);
        candidate.wasTouching = candidate.touching = true;
    }
    solids.ForEachIn(bounds, trigger.filter.touches, [&](Collider& solid) {
        if (solid.body->listener && solid.body != trigger.body && solid.shape.Thickness() > 0)
            CandidateFor(solid);
    });
}

// Keeps candidates sorted by serial, which fixes the order of notices and lets a solid found both
// by touch and by area in only once. The reference holds until the next insertion.
TriggerSweep::Candidate& TriggerSweep::CandidateFor(Collider& solid) {
    const auto place = std::ranges::lower_bound(candidates, solid.serial, {}, &Candidate::serial);
    if (place != candidates.end() && place->solid == &solid)
        return *place;
    return *candidates.insert(place, {&solid, solid.serial, solid.SolidShape()});
}

bool TriggerSweep::Visit(Collider& trigger, const Shape& place) {
    for (Candidate& candidate : candidates) {
        if (Overlap(place, candidate.shape) == candidate.touching || !candidate.solid->IsActive())
            continue;
        // The state and touches change before the listener is called, so they are right even if
        // the sweep stops there.
        candidate.touching = !candidate.touching;
        candidate.wasTouching = false;
        if (candidate.touching)
            trigger.touches.emplace_back(*candidate.solid, candidate.solid->WhileActive());
        else
            std::erase_if(trigger.touches, [&](const auto& solid) { return solid.Get() == candidate.solid; });
        const auto notification =
            candidate.touching ? &TriggerListener::OnTriggerBegin : &TriggerListener::OnTriggerEnd;
        if (!Notify(candidate, notification, trigger, place.center))
            return false;
    }
    return true;
}

bool TriggerSweep::Notify(const Candidate& candidate, Notification notification, Collider& trigger, Vec2 position) {
    if (TriggerListener* listener = candidate.solid->body->listener; listener && candidate.solid->IsActive())
        (listener->*notification)({trigger, position});
    return !trigger.sweepInterrupted;
}

} // namespace Orbek
