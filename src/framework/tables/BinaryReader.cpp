/*
 * Every read takes its bytes off the front of a view through Take, the one place that checks the
 * bounds. The reader copies nothing, so a view that it returns is valid only as long as the data
 * it was given.
 */
#include "framework/tables/BinaryReader.h"

#include "framework/FrameworkException.h"

#include <bit>

namespace Orbek {

int BinaryReader::Read7BitEncodedInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint32_t byte = TakeByte();
        // The top bit says that another byte follows: for AC 02, 0x2C gives 44 and 2 << 7 adds
        // 256, which makes 300.
        value |= (byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return static_cast<int>(value);
        }
    }
    throw FrameworkException("A 7-bit encoded int is longer than five bytes.");
}

int BinaryReader::ReadInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= TakeByte() << shift;
    }
    return static_cast<int>(value);
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadInt32());
}

bool BinaryReader::ReadBoolean() {
    return TakeByte() != 0;
}

std::string_view BinaryReader::ReadCountedBytes() {
    const int count = Read7BitEncodedInt32();
    // A fifth byte can set the sign bit, and the cast below would turn a negative count into a
    // huge one.
    if (count < 0) {
        throw FrameworkException("The length {0} is negative.", count);
    }
    return Take(static_cast<std::size_t>(count));
}

std::string_view BinaryReader::Take(std::size_t count) {
    if (count > bytes.size()) {
        throw FrameworkException("{0} bytes are needed, but only {1} are left.", count, bytes.size());
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

} // namespace Orbek
