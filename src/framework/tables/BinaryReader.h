#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orbek {

/// Reads the little-endian fields of a table file. Every read throws rather than go past the end.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view data) : bytes(data) {}

    std::size_t Remaining() const { return bytes.size(); }

    /// Seven bits a byte, the lowest first; at most five bytes.
    int Read7BitEncodedInt32();
    /// Always four bytes.
    int ReadInt32();
    float ReadSingle();
    bool ReadBoolean();
    /// A 7-bit encoded count and that many bytes.
    std::string_view ReadCountedBytes();
    std::string ReadString() { return std::string(ReadCountedBytes()); }

private:
    std::string_view Take(std::size_t count);
    std::uint32_t TakeByte() { return static_cast<std::uint8_t>(Take(1).front()); }

    std::string_view bytes;
};

} // namespace Orbek
