/*
 * Appends values to one buffer, so the order of calls is the layout of the bytes; fixed-width
 * numbers go lowest byte first.
 */
#include "data/tables/BinaryWriter.h"

#include <bit>
#include <cstdint>

namespace Orbek {

void BinaryWriter::Write7BitEncodedInt32(int value) {
    // Unsigned, so that the shift brings in zeros and the loop ends for a negative value too,
    // after five bytes. 300 becomes AC 02.
    auto bits = static_cast<std::uint32_t>(value);
    for (; bits >= 0x80; bits >>= 7)
        bytes += static_cast<char>(bits | 0x80);
    bytes += static_cast<char>(bits);
}

void BinaryWriter::WriteInt32(int value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift);
}

void BinaryWriter::WriteSingle(float value) {
    WriteInt32(std::bit_cast<int>(value));
}

void BinaryWriter::WriteCountedBytes(std::string_view text) {
    Write7BitEncodedInt32(static_cast<int>(text.size()));
    bytes += text;
}

void BinaryWriter::WriteInt32Array(const std::vector<int>& values) {
    WriteInt32(static_cast<int>(values.size()));
    for (const int value : values)
        WriteInt32(value);
}

} // namespace Orbek
