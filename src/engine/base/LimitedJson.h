#pragma once

#include "engine/base/Excerpt.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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

/// Where the parser stopped in `text` and what it found there, in a short line that quotes only printable text:
/// `line 3, column 6: unexpected "2" after "[1 "`. `position` counts bytes from 1, as the parser does; one past the end
/// is the end.
inline std::string DescribeParseError(std::string_view text, std::size_t position) {
    constexpr std::size_t QuotedBytes = 40;
    const std::size_t at = std::min(position == 0 ? 0 : position - 1, text.size());
    const std::size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    const auto line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < at; ++i)
        column += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;

    std::string what = "the text ends too early";
    if (at < text.size()) {
        const std::size_t bytes = Utf8CharacterBytes(text.substr(at));
        const unsigned char c = static_cast<unsigned char>(text[at]);
        what = bytes == 0 || c < 0x20 || c == 0x7F ? fmt::format("unexpected byte 0x{:02X}", c)
                                                   : fmt::format("unexpected \"{}\"", text.substr(at, bytes));
    }
    std::size_t from = at - std::min(at - lineStart, QuotedBytes);
    while (from < at && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
        ++from;
    if (from < at)
        what += fmt::format(" after \"{}{}\"", from > lineStart ? "..." : "", Excerpt(text.substr(from, at - from)));
    return fmt::format("line {0}, column {1}: {2}", line, column, what);
}

/// A complaint of the JSON library in the game's words, without the library's own code for it.
inline std::string DescribeJsonError(std::string_view text, const nlohmann::json::exception& error) {
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error))
        return DescribeParseError(text, parse->byte);
    std::string_view message = error.what();
    if (message.starts_with("[json.exception.")) {
        if (const std::size_t end = message.find("] "); end != std::string_view::npos)
            message.remove_prefix(end + 2);
    }
    return Excerpt(message, LongExcerptBytes);
}

/// Parses `text` within `limits`. Throws `std::runtime_error` with a short line, which quotes little of the text, when
/// it is over them or is not JSON.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, const JsonLimits& limits, typename Json::parser_callback_t callback = nullptr) {
    CheckJsonLimits(text, limits);
    try {
        return Json::parse(text, std::move(callback));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(DescribeJsonError(text, error));
    }
}

} // namespace Orbek
