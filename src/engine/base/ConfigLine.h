#pragma once

#include "engine/base/ParseNumber.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace Orbek {

/// One line of a configuration: a key, a tab and a number. The game reads it, and the bake checks it the same way.
struct ConfigLine {
    std::string_view key;
    float value = 0;

    /// Nothing when `line` is not a key, a tab and a finite number. No setting means anything by a number that is not
    /// finite, and a range or a time of one would spoil a battle.
    static std::optional<ConfigLine> Read(std::string_view line) {
        const std::string_view key = line.substr(0, line.find('\t'));
        if (key.empty() || key.size() == line.size())
            return std::nullopt;
        const std::optional<float> value = ParseNumber<float>(line.substr(key.size() + 1));
        if (!value || !std::isfinite(*value))
            return std::nullopt;
        return ConfigLine{key, *value};
    }
};

} // namespace Orbek
