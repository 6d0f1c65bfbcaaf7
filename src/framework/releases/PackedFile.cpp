/*
 * Packs bytes into a zlib stream and unpacks them again, recording a length and a CRC-32 for both
 * forms. Unpacking checks the compressed form before it inflates and the plain form after, and
 * throws at the first mismatch.
 */
#include "framework/releases/PackedFile.h"

#include "framework/FrameworkException.h"

#include <zlib.h>

namespace Orbek {
namespace {

const Bytef* BytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

int HashOf(std::string_view bytes) {
    // The cast keeps the checksum's bits, so high values turn negative: 0xffffffff becomes -1.
    return static_cast<int>(crc32_z(0, BytesOf(bytes), bytes.size()));
}

} // namespace

bool PackedFile::Describes(std::string_view plainBytes) const {
    return std::ssize(plainBytes) == length && HashOf(plainBytes) == hashCode;
}

std::string PackedFile::PlainName() const {
    return fmt::format("{0:08x}-{1}", static_cast<unsigned>(hashCode), length);
}

std::string PackedFile::Unpack(std::string_view zipBytes) const {
    // Has to come first: the length sizes the buffer below, and a negative one would turn into a
    // huge size.
    if (!HasSaneLengths()) {
        throw FrameworkException("The announced lengths are out of range");
    }
    if (std::ssize(zipBytes) != zipLength) {
        throw FrameworkException("The download has {0} bytes, not {1}", zipBytes.size(), zipLength);
    }
    if (HashOf(zipBytes) != zipHashCode) {
        throw FrameworkException("The download has the wrong hash");
    }
    std::string plain(static_cast<std::size_t>(length), '\0');
    // Goes in as the room in the buffer and comes back as the bytes written, so a stream that
    // inflates to less is noticed.
    uLongf size = plain.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &size, BytesOf(zipBytes), zipBytes.size());
    if (result != Z_OK || size != plain.size() || !Describes(plain)) {
        throw FrameworkException("The download does not inflate to the announced file");
    }
    return plain;
}

Packed Pack(std::string_view plainBytes) {
    std::string zip(compressBound(plainBytes.size()), '\0');
    uLongf size = zip.size();
    // The worst-case size is tested, not the final one, so a plain file of exactly `MaxLength` is
    // already refused.
    if (zip.size() > PackedFile::MaxLength ||
        compress(reinterpret_cast<Bytef*>(zip.data()), &size, BytesOf(plainBytes), plainBytes.size()) != Z_OK) {
        throw FrameworkException("A file of {0} bytes can not be packed", plainBytes.size());
    }
    zip.resize(size);
    const PackedFile file{static_cast<int>(plainBytes.size()), HashOf(plainBytes), static_cast<int>(size), HashOf(zip)};
    return {file, std::move(zip)};
}

} // namespace Orbek
