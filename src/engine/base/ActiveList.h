#pragma once

#include <algorithm>
#include <vector>

namespace Orbek {

/// The objects that a system visits, in the order they joined. They may join and leave during a visit: one that left
/// is skipped, one that joined waits for the next visit.
template <class T>
class ActiveList {
public:
    void Add(T& item) { items.push_back(&item); }

    void Remove(T& item) {
        // Short-lived members are the ones that leave, and they are near the back.
        const auto place = std::find(items.rbegin(), items.rend(), &item);
        if (place == items.rend())
            return;
        if (visits > 0) {
            *place = nullptr;
            hasGaps = true;
        } else {
            // Not left for the next visit: nobody visits the renderers while nothing is drawn.
            items.erase(std::next(place).base());
        }
    }

    template <class Visitor>
    void ForEach(Visitor&& visit) {
        if (hasGaps && visits == 0) {
            std::erase(items, nullptr);
            hasGaps = false;
        }
        const Visit guard(visits);
        for (std::size_t i = 0, count = items.size(); i < count; ++i)
            if (T* item = items[i])
                visit(*item);
    }

private:
    struct Visit {
        explicit Visit(int& counter) : depth(++counter) {}
        ~Visit() { --depth; }
        int& depth;
    };

    std::vector<T*> items;
    int visits = 0;
    bool hasGaps = false;
};

} // namespace Orbek
