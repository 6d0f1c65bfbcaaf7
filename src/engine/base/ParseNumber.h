#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Orbek {

/// The number that the whole of `text` spells, if it does and the number fits.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace Orbek
