/*
 * Keeps one side's units in reusable places and answers nearest-unit searches from a packed copy
 * of their bodies. Adding, removing or clearing voids that copy, and the next search rebuilds it
 * through `Pack`. Lookups and visits go to the places directly and so never see an outdated list.
 */
#include "battle/units/UnitField.h"

#include "battle/units/EntityUnitLogicBase.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

#include <limits>
#include <utility>

namespace Orbek {

void UnitField::Add(EntityUnitLogicBase& unit) {
    // The handle is tied to `WhileShown`, so it yields null once the unit is hidden, while the
    // place stays taken until `Remove`.
    Place place{unit.Id(), {unit, unit.WhileShown()}};
    if (freed.empty()) {
        places.push_back(std::move(place));
    } else {
        places[freed.back()] = std::move(place);
        freed.pop_back();
    }
    packedAt.reset();
}

bool UnitField::Remove(int serialId) {
    // Free places hold an empty id, which equals no serial id, so they can't be matched here.
    const auto place = std::ranges::find(places, std::optional(serialId), &Place::serialId);
    if (place == places.end())
        return false;
    *place = {};
    freed.push_back(static_cast<std::size_t>(place - places.begin()));
    packedAt.reset();
    return true;
}

void UnitField::Clear() {
    places.clear();
    freed.clear();
    packedAt.reset();
}

EntityUnitLogicBase* UnitField::Find(int serialId) const {
    const auto place = std::ranges::find(places, std::optional(serialId), &Place::serialId);
    return place == places.end() ? nullptr : place->unit.Get();
}

std::vector<EntityUnitLogicBase*> UnitField::Snapshot() const {
    std::vector<EntityUnitLogicBase*> units;
    units.reserve(places.size());
    ForEach([&](EntityUnitLogicBase& unit) { units.push_back(&unit); });
    return units;
}

void UnitField::Pack() const {
    // `exchange` stores the new stamp and compares the old one in a single step. An empty stamp
    // equals no pair, so a reset forces a new copy even within the same tick.
    const std::pair now(Time::TickCount(), Physics::Get().StepCount());
    if (std::exchange(packedAt, now) == now)
        return;
    packed.clear();
    ForEach([this](EntityUnitLogicBase& unit) { packed.push_back({unit.Body(), &unit}); });
}

EntityUnitLogicBase* UnitField::Nearest(const EntityUnitLogicBase& source) const {
    Pack();
    // Its last target is usually still the nearest, and a limit just beyond it spares measuring all the others.
    constexpr float Slack = 0.001f;
    // If the last target is hidden or belongs to another field, this limited search may find
    // nobody, and the unlimited one below decides.
    if (const EntityUnitLogicBase* last = source.Target())
        if (EntityUnitLogicBase* nearest = Nearest(source, Gap(source.Body(), last->Body()) + Slack))
            return nearest;
    return Nearest(source, std::numeric_limits<float>::infinity());
}

EntityUnitLogicBase* UnitField::Nearest(const EntityUnitLogicBase& source, float gapLimit) const {
    const UnitBody from = source.Body();
    EntityUnitLogicBase* nearest = nullptr;
    float smallestGap = gapLimit;
    for (const auto& [body, unit] : packed) {
        // A cheap test without a square root. The radius encloses a box too, so it can't reject a
        // body whose true gap is smaller.
        if (!body.IsNear(from.center, smallestGap + from.radius))
            continue;
        if (const float gap = Gap(from, body); gap < smallestGap && unit != &source && unit->IsShown()) {
            nearest = unit;
            smallestGap = gap;
        }
    }
    return nearest;
}

} // namespace Orbek
