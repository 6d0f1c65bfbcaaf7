#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

/// Writes the fields of a table file; the counterpart of `BinaryReader`.
class BinaryWriter {
public:
    void Write7BitEncodedInt32(int value);
    void WriteInt32(int value);
    void WriteSingle(float value);
    void WriteBoolean(bool value) { bytes += static_cast<char>(value); }
    /// A 7-bit encoded count and the bytes: a string, or the body of a row.
    void WriteCountedBytes(std::string_view text);
    void WriteInt32Array(const std::vector<int>& values);

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

} // namespace Orbek
