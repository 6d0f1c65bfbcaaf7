#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Orbek {

/// For what takes more to be recognised: the message of a parser that quotes the input itself, or a web address.
inline constexpr std::size_t LongExcerptBytes = 200;

/// The bytes of the well-formed UTF-8 character at the start of `text`; 0 when it does not start with one.
inline std::size_t Utf8CharacterBytes(std::string_view text) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const auto follows = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (text.empty())
        return 0;
    const unsigned first = byte(0);
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return follows(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        // Neither an overlong form nor a UTF-16 surrogate.
        const bool second = first == 0xE0 ? follows(1, 0xA0) : first == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const bool second = first == 0xF0 ? follows(1, 0x90) : first == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

/// What a message quotes of a text that came from a file or the network, which may be of any length and hold anything:
/// at most `maxBytes` of its start, cut between characters and marked "..." when cut, with control characters and
/// bytes that are not UTF-8 escaped, so that the message stays on one line and is text.
inline std::string Excerpt(std::string_view text, std::size_t maxBytes = 60) {
    std::size_t end = text.size();
    if (end > maxBytes) {
        end = maxBytes;
        // Not inside a character of UTF-8.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    std::string excerpt;
    for (std::size_t i = 0; i < end;) {
        const char c = text[i];
        const std::size_t bytes = Utf8CharacterBytes(text.substr(i, end - i));
        if (c == '\n')
            excerpt += "\\n";
        else if (c == '\r')
            excerpt += "\\r";
        else if (c == '\t')
            excerpt += "\\t";
        else if (bytes == 0 || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            excerpt += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
        else
            excerpt.append(text.substr(i, bytes));
        i += bytes == 0 ? 1 : bytes;
    }
    if (end < text.size())
        excerpt += "...";
    return excerpt;
}

} // namespace Orbek
