#pragma once

#include "engine/text/TextLimits.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

// Header-only, so that the bake refuses what the game's formatting would.
namespace Orbek {

/// A text of the dictionaries has its places "{0}" to "{9}" at most.
inline constexpr int MostTextPlaces = 10;

/// Why a text of the dictionaries can not be filled in, or nothing. A place is its number in braces and nothing more:
/// "{0:2000000000}" would be padded to that many characters. A brace of the text itself is written twice.
inline std::optional<std::string> TextFormatFault(std::string_view text) {
    if (text.size() > MostTextBytes)
        return fmt::format("it is longer than {0} bytes", MostTextBytes);
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        if (open + 1 < text.size() && text[open + 1] == '{') {
            ++open;
            continue;
        }
        if (const std::size_t end = text.find_first_not_of("0123456789", open + 1);
            end != text.npos && text[end] == ':')
            return "a place holds more than its number";
    }
    fmt::dynamic_format_arg_store<fmt::format_context> places;
    for (int place = 0; place < MostTextPlaces; ++place)
        places.push_back(place);
    try {
        fmt::vformat(text, places);
    } catch (const fmt::format_error& error) {
        return error.what();
    }
    return std::nullopt;
}

/// How many values a text that `TextFormatFault` lets pass takes: one more than the number of its last place.
inline int TextPlaceCount(std::string_view text) {
    int count = 0;
    int unnumbered = 0;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        if (open + 1 < text.size() && text[open + 1] == '{') {
            ++open;
            continue;
        }
        int place = 0;
        std::size_t digit = open + 1;
        if (digit < text.size() && text[digit] == '}')
            place = unnumbered++;
        for (; digit < text.size() && text[digit] >= '0' && text[digit] <= '9' && place < MostTextPlaces; ++digit)
            place = place * 10 + (text[digit] - '0');
        count = std::max(count, place + 1);
    }
    return count;
}

} // namespace Orbek
