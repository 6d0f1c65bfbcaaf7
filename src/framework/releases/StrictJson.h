#pragma once

#include "framework/FrameworkException.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Orbek {

/// Throws unless the key holds a whole number that fits; the JSON library would convert any number without a word.
inline int IntAt(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = object.at(key);
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    if (!fits) {
        throw FrameworkException("'{0}' is not a 32-bit whole number", key);
    }
    return value.get<int>();
}

} // namespace Orbek
