#pragma once

#include "engine/base/LimitedJson.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <typeinfo>

/// JSON texts to and from any record that has `to_json` and `from_json`.
namespace Orbek::GameJsonHelper {

template <class T>
std::string ToJson(const T& object) {
    return nlohmann::json(object).dump();
}

/// Nothing when the text is not JSON, is over the limits of its kind or does not describe a `T`.
template <class T>
std::optional<T> ToObject(std::string_view json, const JsonLimits& limits) {
    try {
        return ParseJson(json, limits).get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Not supported: the type must be known when compiling.
[[noreturn]] inline void ToObject(const std::type_info&, std::string_view) {
    throw std::logic_error("ToObject(Type objectType, string json)");
}

} // namespace Orbek::GameJsonHelper
