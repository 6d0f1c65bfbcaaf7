#pragma once

#include <stdexcept>
#include <vector>

namespace Orbek::BinaryReaderExtension {

/// A four-byte count and that many four-byte values.
/// The reader is a parameter because the bake, which also uses this file, does not link the framework.
template <class Reader>
std::vector<int> ReadInt32Array(Reader& reader) {
    const int count = reader.ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / 4)
        throw std::runtime_error("An array's count does not fit the bytes of its row.");
    std::vector<int> values(static_cast<std::size_t>(count));
    for (int& value : values)
        value = reader.ReadInt32();
    return values;
}

} // namespace Orbek::BinaryReaderExtension
