#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Orbek {

class Collider;

/// Finds the solid circles and boxes in a rectangle. They are kept in order from left to right, which costs little
/// because they move little between steps; for a crowd of like sizes that is several times faster to search than
/// Box2D's tree.
class SolidIndex {
public:
    /// It can be found from the next refresh on.
    void Add(Collider& solid) { entries.push_back({.solid = &solid}); }
    void Remove(const Collider& solid);
    /// Takes over where the bodies are now.
    void Refresh();

    /// `layers` are the bits of the layers wanted. The visitor must not add or remove any.
    template <class Visitor>
    void ForEachIn(const Rect& area, std::uint16_t layers, Visitor&& visit) const {
        auto entry = std::ranges::lower_bound(entries, area.min.x - widest, {}, &Entry::Left);
        for (; entry != entries.end() && entry->Left() <= area.max.x; ++entry)
            if ((entry->layer & layers) != 0 && entry->Reaches(area))
                visit(*entry->solid);
    }

private:
    struct Entry {
        /// A new entry stays last.
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())};
        std::uint16_t layer = 0;
        Collider* solid = nullptr;

        float Left() const { return bounds.min.x; }
        bool Reaches(const Rect& area) const {
            return bounds.max.x >= area.min.x && bounds.max.y >= area.min.y && bounds.min.y <= area.max.y;
        }
    };

    std::vector<Entry> entries;
    float widest = 0;
};

} // namespace Orbek
