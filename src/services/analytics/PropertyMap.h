#pragma once

#include "engine/platform/Clock.h"

#include <string>
#include <variant>
#include <vector>

namespace Orbek {

struct Property;
struct PropertyValue;

/// The named values of an analytics event, in the order they are reported.
using PropertyMap = std::vector<Property>;
using PropertyList = std::vector<PropertyValue>;

struct PropertyValue : std::variant<std::string, int, float, double, bool, DateTime, PropertyList, PropertyMap> {
    using variant::variant;
};

struct Property {
    std::string name;
    PropertyValue value;
};

/// "Key:name Value:value |" for each property, as the remote log carries an event.
std::string ToPointLogText(const PropertyMap& properties);
/// One JSON object, in the map's order.
std::string ToJson(const PropertyMap& properties);

} // namespace Orbek
