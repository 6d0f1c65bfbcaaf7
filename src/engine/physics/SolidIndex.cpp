/*
 * Refreshes each solid's copied bounds and layer and restores the order by left edge that
 * searching relies on.
 */
#include "engine/physics/SolidIndex.h"

#include "engine/physics/Collider.h"

namespace Orbek {

void SolidIndex::Remove(const Collider& solid) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.solid == &solid; });
}

void SolidIndex::Refresh() {
    widest = 0;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        entry->bounds = entry->solid->SolidShape().Bounds();
        entry->layer = entry->solid->filter.layer;
        widest = std::max(widest, entry->bounds.Width());
        // Entries before this one are already sorted, so one still in place costs a single
        // comparison.
        for (auto place = entry; place != entries.begin() && (place - 1)->Left() > place->Left(); --place)
            std::iter_swap(place - 1, place);
    }
}

} // namespace Orbek
