/*
 * Converts vectors between the engine and Box2D, component by component.
 */
#pragma once

#include "engine/base/Math.h"

#include <box2d/box2d.h>

namespace Orbek {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

} // namespace Orbek
