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

    /// The unit with the smallest gap to `source`, never `source` itself; the first of equals. Every fighter asks this
    /// every tick, so it searches one packed copy of the bodies, taken at the tick's first search.
    EntityUnitLogicBase* Nearest(const EntityUnitLogicBase& source) const;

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

    std::vector<Place> places;
    std::vector<std::size_t> freed;
    mutable std::vector<PackedBody> packed;
    mutable std::optional<std::int64_t> packedAtTick;
};

} // namespace Orbek
