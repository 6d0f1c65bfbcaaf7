#pragma once

#include "engine/base/Service.h"
#include "engine/render/Bitmap.h"

#include <cstddef>
#include <deque>
#include <future>

namespace Orbek {

class Renderer;
class Texture;

/// Has the atlases ready before they are first drawn, so that no frame waits for a PNG: it decodes them on another
/// thread, one after the other. Without a window nobody calls `Advance`, and nothing is decoded.
class TexturePreloader : public Service<TexturePreloader> {
public:
    /// The most that the pictures of an update's atlases may take in all, decoded: four of the largest pages. With
    /// every shipped atlas and all of this, the game stays far below a gigabyte.
    static constexpr std::size_t UpdateBytes = 256 << 20;

    /// The texture is one from a file, and must outlive the preloader.
    void Add(const Texture& texture) { waiting.push_back(&texture); }

    /// Throws when pictures of an update that take `bytes` would not fit beside those taken so far.
    void CheckRoomForUpdate(std::size_t bytes) const;
    /// They stay until shutdown, like every atlas.
    void TakeRoomForUpdate(std::size_t bytes) { updateBytesTaken += bytes; }

    /// Once a frame: hands over the texture that has been decoded, if there is one, and starts on the next.
    void Advance(Renderer& renderer);

private:
    std::deque<const Texture*> waiting;
    /// Of the first that is waiting.
    std::future<Bitmap> decoding;
    std::size_t updateBytesTaken = 0;
};

} // namespace Orbek
