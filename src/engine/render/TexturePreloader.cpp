#include "engine/render/TexturePreloader.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orbek {

void TexturePreloader::CheckRoomForUpdate(std::size_t bytes) const {
    if (bytes > UpdateBytes - updateBytesTaken)
        throw std::runtime_error(fmt::format("its pages would take {0} MB, and the update's pictures may take {1} MB "
                                             "more in all",
                                             bytes >> 20, (UpdateBytes - updateBytesTaken) >> 20));
}

void TexturePreloader::Advance(Renderer& renderer) {
    if (decoding.valid()) {
        if (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        const Texture& texture = *waiting.front();
        waiting.pop_front();
        std::optional<Bitmap> pixels;
        try {
            pixels = decoding.get();
        } catch (const std::exception&) {
            // Its first draw tells of it.
        }
        // It may have been drawn, or written to, in the meantime.
        if (pixels && !renderer.Holds(texture) && !texture.written) {
            texture.pixels = std::move(*pixels);
            renderer.Upload(texture);
        }
    }
    while (!waiting.empty() && renderer.Holds(*waiting.front()))
        waiting.pop_front();
    // Those decoded when they were loaded need only be handed over, one a frame like the rest.
    if (!waiting.empty() && !waiting.front()->pixels.pixels.empty()) {
        renderer.Upload(*waiting.front());
        waiting.pop_front();
    } else if (!waiting.empty()) {
        decoding = std::async(std::launch::async, &Texture::Decode, waiting.front());
    }
}

} // namespace Orbek
