#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Orbek {

/// For what takes more to be recognised: the message of a parser that quotes the input itself, or a web address.
inline constexpr std::size_t LongExcerptBytes = 200;

/// What a message quotes of a text that came from a file or the network, which may be of any length and hold anything:
/// at most `maxBytes` of its start, cut between characters and marked "..." when cut, with control characters escaped
/// so that the message stays on one line.
inline std::string Excerpt(std::string_view text, std::size_t maxBytes = 60) {
    std::size_t end = text.size();
    if (end > maxBytes) {
        end = maxBytes;
        // Not inside a character of UTF-8.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    std::string excerpt;
    for (const char c : text.substr(0, end)) {
        if (c == '\n')
            excerpt += "\\n";
        else if (c == '\r')
            excerpt += "\\r";
        else if (c == '\t')
            excerpt += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            excerpt += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
        else
            excerpt += c;
    }
    if (end < text.size())
        excerpt += "...";
    return excerpt;
}

} // namespace Orbek
