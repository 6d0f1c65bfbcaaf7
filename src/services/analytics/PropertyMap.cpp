/*
 * Turns typed analytics properties into JSON for providers and into plain text for the remote log.
 * Both forms pass through JsonWriter, which visits the variant and recurses into lists and maps,
 * so a value is converted by the same rules in either output.
 */
#include "services/analytics/PropertyMap.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orbek {
namespace {

using Json = nlohmann::ordered_json;

struct JsonWriter {
    template <class T>
    Json operator()(const T& plain) const {
        return plain;
    }
    // Widening 1.8f directly would print as 1.7999999523162842.
    Json operator()(float number) const { return std::stod(fmt::format("{}", number)); }
    Json operator()(DateTime time) const { return FormatDateTime(time); }
    Json operator()(const PropertyList& list) const {
        Json array = Json::array();
        for (const PropertyValue& item : list)
            array.push_back(std::visit(*this, item));
        return array;
    }
    Json operator()(const PropertyMap& map) const {
        Json object = Json::object();
        // The ordered JSON type keeps the insertion order. A repeated name overwrites the earlier
        // value here, whereas the point log would show both.
        for (const auto& [name, value] : map)
            object[name] = std::visit(*this, value);
        return object;
    }
};

// Compact output on one line, which a journal of JSON lines relies on. Invalid UTF-8 is replaced
// instead of making dump throw.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextOf(const PropertyValue& value) {
    // Strings and formatted times lose their JSON quotes, and nested lists stay compact JSON, such
    // as [3,7].
    const Json json = std::visit(JsonWriter(), value);
    if (json.is_boolean())
        return json.get<bool>() ? "True" : "False";
    return json.is_string() ? json.get<std::string>() : Dump(json);
}

} // namespace

std::string ToPointLogText(const PropertyMap& properties) {
    std::string text;
    for (const auto& [name, value] : properties)
        text += fmt::format("Key:{0} Value:{1} |", name, TextOf(value));
    return text;
}

std::string ToJson(const PropertyMap& properties) {
    return Dump(JsonWriter()(properties));
}

} // namespace Orbek
