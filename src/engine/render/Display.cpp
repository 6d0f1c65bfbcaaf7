/*
 * Renders a draw list into a bitmap through a hidden SDL window or, when that gives no renderer,
 * through a surface in memory. The first capture starts SDL, and later ones reuse the same
 * renderer. Each capture draws into a temporary target texture and reads the pixels back from it.
 */
#include "engine/render/Display.h"

#include "engine/render/DrawList.h"

#include <SDL.h>

namespace Orbek {

void Display::Start() {
    // Captures go to a texture of their own size, so the window and the surface only have to exist.
    constexpr int Size = 16;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    video.emplace("offscreen,dummy");
    window.reset(SDL_CreateWindow("", 0, 0, Size, Size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    SdlPtr<SDL_Renderer> device;
    if (window)
        device.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    // Also reached when the window could not be created, as `device` is then still null. The
    // surface is a member because the software renderer keeps drawing on it.
    if (!device) {
        softwareSurface.reset(SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32));
        device.reset(SDL_CreateSoftwareRenderer(softwareSurface.get()));
    }
    renderer.emplace(std::move(device));
}

Bitmap Display::Capture(const DrawList& list) {
    if (!renderer)
        Start();

    SDL_Renderer* device = renderer->Device();
    Bitmap picture(static_cast<int>(list.ScreenSize().x), static_cast<int>(list.ScreenSize().y));
    const SdlPtr<SDL_Texture> target(
        SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
    // Has to come before `Draw`, which draws to whatever target is current.
    if (!target || SDL_SetRenderTarget(device, target.get()) != 0)
        ThrowSdlError("cannot draw a screen of this size");
    renderer->Draw(list);
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.Pitch()) != 0)
        ThrowSdlError("cannot read the screen");
    for (Pixel& pixel : picture.pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

} // namespace Orbek
