#pragma once

#include "battle/units/UnitBody.h"
#include "engine/base/Lifetime.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orbek {

class EntityUnitLogicBase;

/// The live units of one side, by serial id. A new unit takes the place that was freed last, and every tie in the
/// battle is broken by this order. A unit that was hidden without being removed is passed over, but still counted.
class UnitField {
public:
    void Add(EntityUnitLogicBase& unit);
    /// False when no unit has that serial id.
    bool Remove(int serialId);
    void Clear();

    EntityUnitLogicBase* Find(int serialId) const;
    int Size() const { return static_cast<int>(places.size() - freed.size()); }
    bool Empty() const { return Size() == 0; }

    /// The visitor must not add or remove units; `Snapshot` is for that. Damage removes nobody at once.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const Place& place : places)
            if (EntityUnitLogicBase* unit = place.unit.Get())
                visit(*unit);
    }
    std::vector<EntityUnitLogicBase*> Snapshot() const;

    // Every fighter searches in every tick, so these two go through one packed copy of the bodies, which is taken anew
    // in each tick and after each step of the physics.

    /// The unit with the smallest gap to `source`, never `source` itself; the first of equals.
    EntityUnitLogicBase* Nearest(const EntityUnitLogicBase& source) const;
    /// Visits the units whose bodies are near `point`, each with its body.
    template <class Visitor>
    void ForEachNear(Vec2 point, float distance, Visitor&& visit) const {
        Pack();
        for (const auto& [body, unit] : packed)
            if (body.IsNear(point, distance))
                visit(*unit, body);
    }

private:
    struct Place {
        /// Empty when the place is free.
        std::optional<int> serialId;
        Handle<EntityUnitLogicBase> unit;
    };

    struct PackedBody {
        UnitBody body;
        EntityUnitLogicBase* unit = nullptr;
    };

    void Pack() const;
    /// Only among those with a gap below `gapLimit`.
    EntityUnitLogicBase* Nearest(const EntityUnitLogicBase& source, float gapLimit) const;

    std::vector<Place> places;
    std::vector<std::size_t> freed;
    mutable std::vector<PackedBody> packed;
    /// The tick and the step of the physics.
    mutable std::optional<std::pair<std::int64_t, std::int64_t>> packedAt;
};

} // namespace Orbek
