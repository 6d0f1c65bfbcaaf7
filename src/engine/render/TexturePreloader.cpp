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
        Bitmap pixels = decoding.get();
        // It may have been drawn, or written to, in the meantime.
        if (!renderer.Holds(texture) && !texture.written) {
            texture.pixels = std::move(pixels);
            renderer.Upload(texture);
        }
    }
    while (!waiting.empty() && renderer.Holds(*waiting.front()))
        waiting.pop_front();
    if (!waiting.empty())
        decoding = std::async(std::launch::async, &Texture::Decode, waiting.front());
}

} // namespace Orbek
