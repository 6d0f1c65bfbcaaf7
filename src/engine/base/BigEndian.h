#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orbek {

/// The unsigned number of `size` bytes, most significant first, at `offset`, which the caller has found to be inside.
inline std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < size; ++byte)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + byte]);
    return value;
}

} // namespace Orbek
