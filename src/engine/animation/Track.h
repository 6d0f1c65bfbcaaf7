#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <type_traits>
#include <vector>

namespace Orbek {

/// One value over the time of an animation.
template <class T>
struct Track {
    struct Key {
        float time = 0;
        T value{};
        /// Of the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// In the order of their times.
    std::vector<Key> keys;

    /// The first and the last key hold beyond their times. A track without keys gives `fallback`.
    T Sample(float time, T fallback) const {
        if (keys.empty())
            return fallback;
        const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
        if (next == keys.begin())
            return next->value;
        const Key& last = *(next - 1);
        if constexpr (!std::is_pointer_v<T>) {
            if (next != keys.end())
                return Lerp(last.value, next->value,
                            Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
        }
        return last.value;
    }
};

} // namespace Orbek
