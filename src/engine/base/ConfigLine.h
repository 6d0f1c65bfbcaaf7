#pragma once

#include "engine/base/ParseNumber.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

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

    struct Numbered {
        /// Counted from 1.
        int number;
        std::string_view text;
    };

    /// The lines of `text` that are meant to be read: not blank, and not a remark that starts with '#'. A line ends at
    /// "\n", "\r\n" or "\r", since an editor may write any of them.
    static std::vector<Numbered> Lines(std::string_view text) {
        std::vector<Numbered> lines;
        for (int number = 1; !text.empty(); ++number) {
            const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
            text.remove_prefix(line.size());
            text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
            if (line.find_first_not_of(" \t") != std::string_view::npos && !line.starts_with('#'))
                lines.push_back({number, line});
        }
        return lines;
    }
};

} // namespace Orbek
