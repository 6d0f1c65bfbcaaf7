#pragma once

#include "engine/base/Math.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

/// Lets `json.get<Vec2>()` read [x, y], or one number for every axis; likewise Vec3 and Vec4.
template <glm::length_t Axes>
struct nlohmann::adl_serializer<glm::vec<Axes, float>> {
    static void from_json(const json& source, glm::vec<Axes, float>& value) {
        if (!source.is_number() && source.size() != Axes)
            throw std::invalid_argument("a vector has the wrong number of values");
        for (glm::length_t axis = 0; axis < Axes; ++axis)
            value[axis] =
                (source.is_number() ? source : source.at(static_cast<std::size_t>(axis))).template get<float>();
    }
};

/// Lets `json.get<Color>()` read "#RRGGBB" and "#RRGGBBAA".
template <>
struct nlohmann::adl_serializer<Orbek::Color> {
    static void from_json(const json& source, Orbek::Color& value) {
        const auto color = Orbek::Color::Parse(source.get<std::string>());
        if (!color)
            throw std::invalid_argument("a colour is neither #RRGGBB nor #RRGGBBAA");
        value = *color;
    }
};
