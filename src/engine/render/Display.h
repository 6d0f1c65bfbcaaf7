#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace Orbek {

/// Draws into memory, without a window. It starts nothing until the first capture.
class Display {
public:
    /// The list as a picture of its own screen size. Uses OpenGL where that works without a display, and otherwise
    /// SDL's software renderer, whose edges are rougher.
    Bitmap Capture(const DrawList& list);

private:
    void Start();

    std::optional<SdlVideo> video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Surface> softwareSurface;
    std::optional<Renderer> renderer;
};

} // namespace Orbek
