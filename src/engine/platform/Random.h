#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Orbek {

/// The game's one stream of random numbers. Code that runs only when something is drawn must not take from it, or
/// looking at a battle would change it.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// From `min` inclusive to `max` exclusive; `min` when that range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    /// From 0 to 1, both included.
    static float Value();
    /// True in `percent` of 100 cases, in steps of 0.01.
    static bool Roll(float percent) { return static_cast<float>(Range(1, 10001)) <= percent * 100.0f; }
    /// A new random UUID in its 36-character form.
    static std::string Uuid();

    /// A seed that differs from run to run.
    static std::uint64_t FreshSeed();

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

} // namespace Orbek
