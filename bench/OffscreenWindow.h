#pragma once

#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace Orbek {

/// Draws as the game's window does, without a display.
class OffscreenWindow {
public:
    explicit OffscreenWindow(glm::ivec2 size)
        : window(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN)),
          renderer(SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window.get(), -1, 0))) {}

    Renderer& GetRenderer() { return renderer; }

    /// Reading a pixel back waits for the drawing to finish.
    void Finish() {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer.Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    SdlVideo video{"offscreen,dummy"};
    SdlPtr<SDL_Window> window;
    Renderer renderer;
};

} // namespace Orbek
