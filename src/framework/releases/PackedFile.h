#pragma once

#include <string>
#include <string_view>

namespace Orbek {

/// The length and hash of one file of a release, plain and as the zlib stream that the server holds.
struct PackedFile {
    /// No announced length is believed beyond this.
    static constexpr int MaxLength = 64 << 20;

    int length = 0;
    int hashCode = 0;
    int zipLength = 0;
    int zipHashCode = 0;

    bool HasSaneLengths() const {
        return length >= 0 && length <= MaxLength && zipLength > 0 && zipLength <= MaxLength;
    }
    bool Describes(std::string_view plainBytes) const;

    /// Files are named after their contents, so the files of two releases never take each other's place.
    std::string PlainName() const;
    std::string ZipName() const { return PlainName() + ".z"; }

    /// The plain bytes. Throws unless both forms have the announced length and hash.
    std::string Unpack(std::string_view zipBytes) const;
};

struct Packed {
    PackedFile file;
    std::string zipBytes;
};

/// Throws when the bytes are too many.
Packed Pack(std::string_view plainBytes);

} // namespace Orbek
