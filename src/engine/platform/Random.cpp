/*
 * Draws the game's numbers from one seeded 64-bit generator held by the service, so the same seed
 * and the same order of calls give the same results. A call that is added, removed or moved shifts
 * every number drawn after it. `FreshSeed` stands apart and leaves that stream alone.
 */
#include "engine/platform/Random.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <random>

namespace Orbek {

// The standard fixes this engine's output but not that of its distributions, so ranges are mapped here.
struct Random::Generator {
    std::mt19937_64 next;
};

Random::Random(std::uint64_t seed) : generator(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::~Random() = default;

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because the distance between two ints can overflow an int. `Range(1, 10001)`
    // has a count of 10000 and gives 1 to 10000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Get().generator->next() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int Bits = 24;
    // A float holds every 24-bit whole number exactly, and dividing by the largest of them lets
    // the result reach 1.
    return static_cast<float>(Get().generator->next() >> (64 - Bits)) / static_cast<float>((1 << Bits) - 1);
}

std::string Random::Uuid() {
    // One number from the stream seeds a generator of its own, so a UUID moves the stream on by a
    // single step.
    return to_string(boost::uuids::basic_random_generator<std::mt19937_64>(Get().generator->next)());
}

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace Orbek
