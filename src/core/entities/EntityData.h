#pragma once

#include "engine/base/Math.h"
#include "framework/pools/ReferencePool.h"

#include <any>

namespace Orbek {

/// The spawn record of an entity: where it shows. Derive from it for whatever else a logic needs, and make it with
/// `std::make_unique`; its memory is pooled.
struct EntityData : Reference {
    Vec2 Position{0.0f};
    /// Degrees counter-clockwise.
    float Rotation = 0.0f;
    Vec2 Scale{1.0f};
    std::any UserData;
};

} // namespace Orbek
