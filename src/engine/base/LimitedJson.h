#pragma once

#include "engine/base/Excerpt.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Orbek {

/// How much JSON of one kind the game reads: far above any real text of that kind, yet low enough that a made-up one
/// costs a moment and a few megabytes. Without them a file of nothing but "[" takes gigabytes.
struct JsonLimits {
    std::size_t maxBytes;
    /// Arrays and objects inside each other; a plain value at the top is at depth 0.
    int maxDepth;
    /// Keys, arrays and objects in all, for a reader whose work grows with each.
    std::size_t maxEntries = SIZE_MAX;
};

/// Throws `std::runtime_error` with a short line when `text` is over a limit. It only counts, so it builds nothing and
/// takes no memory whatever the text.
inline void CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        throw std::runtime_error(fmt::format("longer than {0} bytes", limits.maxBytes));
    int depth = 0;
    std::size_t entries = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limits.maxDepth)
                throw std::runtime_error(fmt::format("nested deeper than {0} levels", limits.maxDepth));
            ++entries;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ':') {
            ++entries;
        }
        if (entries > limits.maxEntries)
            throw std::runtime_error(fmt::format("more than {0} keys, arrays and objects", limits.maxEntries));
    }
}

/// Parses `text` within `limits`. Throws `std::runtime_error` with a short line, which quotes little of the text, when
/// it is over them or is not JSON.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, const JsonLimits& limits, typename Json::parser_callback_t callback = nullptr) {
    CheckJsonLimits(text, limits);
    try {
        return Json::parse(text, std::move(callback));
    } catch (const typename Json::exception& error) {
        throw std::runtime_error(Excerpt(error.what(), LongExcerptBytes));
    }
}

} // namespace Orbek
