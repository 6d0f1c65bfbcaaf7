#pragma once

#include "engine/base/Service.h"
#include "engine/render/Bitmap.h"

#include <deque>
#include <future>

namespace Orbek {

class Renderer;
class Texture;

/// Has the atlases ready before they are first drawn, so that no frame waits for a PNG: it decodes them on another
/// thread, one after the other. Without a window nobody calls `Advance`, and nothing is decoded.
class TexturePreloader : public Service<TexturePreloader> {
public:
    /// The texture is one from a file, and must outlive the preloader.
    void Add(const Texture& texture) { waiting.push_back(&texture); }

    /// Once a frame: hands over the texture that has been decoded, if there is one, and starts on the next.
    void Advance(Renderer& renderer);

private:
    std::deque<const Texture*> waiting;
    /// Of the first that is waiting.
    std::future<Bitmap> decoding;
};

} // namespace Orbek
