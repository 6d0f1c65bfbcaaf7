/*
 * Ties SDL's objects and its video subsystem to C++ lifetimes, and turns SDL's failures into
 * exceptions that carry its own reason. Objects held by `SdlPtr` have to go before the `SdlVideo`
 * they were made under.
 */
#include "engine/platform/Sdl.h"

#include "engine/platform/StartupError.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <stdexcept>

namespace Orbek {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap) {
    // The surface borrows the pixels without copying them, so the bitmap must outlive it and keep
    // its vector unchanged. The cast only satisfies SDL's signature: writing through the surface
    // would alter a const bitmap.
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                                  bitmap.width, bitmap.height, 32, bitmap.Pitch(),
                                                                  SDL_PIXELFORMAT_RGBA32));
}

SdlVideo::SdlVideo(const char* driver) {
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The hint holds for the whole process, so it is put back whether or not the video started.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Throwing here skips the destructor, so only a successful start is matched by
    // `SDL_QuitSubSystem`.
    if (result != 0)
        throw StartupError(std::string("cannot open a display (") + SDL_GetError() + ")");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Orbek
