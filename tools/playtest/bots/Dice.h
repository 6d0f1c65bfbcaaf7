#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace Orbek {

/// Random numbers apart from the game's, so that they run on through a restart. The standard distributions are avoided
/// because their results differ between libraries, and a seed must replay anywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : next(seed) {}

    /// Both ends included.
    int Between(int min, int max) { return min + static_cast<int>(next() % static_cast<std::uint64_t>(max - min + 1)); }
    float Between(float min, float max) { return min + (max - min) * static_cast<float>(next() >> 40) / (1 << 24); }
    bool OneIn(int cases) { return Between(1, cases) == 1; }

    /// One of `items`, which must not be empty.
    auto& Pick(auto& items) { return items[next() % std::size(items)]; }

    /// The place of one of `items`, each as likely as its `weight` says.
    auto PickByWeight(auto& items) {
        float total = 0;
        for (const auto& item : items)
            total += item.weight;
        float left = Between(0.0f, total);
        auto item = items.begin();
        while ((left -= item->weight) > 0 && std::next(item) != items.end())
            ++item;
        return item;
    }

private:
    std::mt19937_64 next;
};

} // namespace Orbek
