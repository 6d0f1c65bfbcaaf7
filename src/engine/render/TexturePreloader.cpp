#include "engine/render/TexturePreloader.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Orbek {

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
    if (!waiting.empty())
        decoding = std::async(std::launch::async, &Texture::Decode, waiting.front());
}

} // namespace Orbek
