#include "battle/units/UnitField.h"

#include "battle/units/EntityUnitLogicBase.h"
#include "engine/scene/Time.h"

#include <limits>

namespace Orbek {

void UnitField::Add(EntityUnitLogicBase& unit) {
    Place place{unit.Id(), {unit, unit.WhileShown()}};
    if (freed.empty()) {
        places.push_back(std::move(place));
    } else {
        places[freed.back()] = std::move(place);
        freed.pop_back();
    }
    packedAtTick.reset();
}

bool UnitField::Remove(int serialId) {
    const auto place = std::ranges::find(places, std::optional(serialId), &Place::serialId);
    if (place == places.end())
        return false;
    *place = {};
    freed.push_back(static_cast<std::size_t>(place - places.begin()));
    packedAtTick.reset();
    return true;
}

void UnitField::Clear() {
    places.clear();
    freed.clear();
    packedAtTick.reset();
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
    if (packedAtTick == Time::TickCount())
        return;
    packedAtTick = Time::TickCount();
    packed.clear();
    ForEach([this](EntityUnitLogicBase& unit) { packed.push_back({unit.Body(), &unit}); });
}

EntityUnitLogicBase* UnitField::Nearest(const EntityUnitLogicBase& source) const {
    Pack();
    const UnitBody from = source.Body();
    EntityUnitLogicBase* nearest = nullptr;
    float smallestGap = std::numeric_limits<float>::infinity();
    for (const auto& [body, unit] : packed) {
        // Most are too far to be measured exactly.
        const Vec2 apart = body.center - from.center;
        const float reach = smallestGap + from.radius + body.radius;
        if (glm::dot(apart, apart) > reach * reach)
            continue;
        if (const float gap = Gap(from, body); gap < smallestGap && unit != &source && unit->IsShown()) {
            nearest = unit;
            smallestGap = gap;
        }
    }
    return nearest;
}

} // namespace Orbek
