#pragma once

#include "data/Enums.h"
#include "engine/base/OrderedMap.h"

namespace Orbek {

/// One bonus to one attribute. The default changes nothing.
struct Effect {
    float value = 0;
    EnumEffectCalculateType type = EnumEffectCalculateType::Add;

    bool operator==(const Effect&) const = default;
};

using EffectDictionary = OrderedMap<EnumEffectType, Effect>;
/// Effects by unit id.
using UnitEffectDictionaries = OrderedMap<int, EffectDictionary>;

} // namespace Orbek
