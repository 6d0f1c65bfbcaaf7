#pragma once

#include "engine/platform/Sdl.h"

#include <unordered_map>

namespace Orbek {

class DrawList;
class Texture;

/// Draws lists with an SDL renderer and keeps the graphics card's copies of the textures in them.
class Renderer {
public:
    explicit Renderer(SdlPtr<SDL_Renderer> device);

    /// Fills the target with the list, set `left` pixels in from its left edge; what lies beside it is darkened.
    void Draw(const DrawList& list, int left = 0);

    SDL_Renderer* Device() const { return device.get(); }
    /// The card's copy of `texture`, brought up to date.
    SDL_Texture* Upload(const Texture& texture);
    bool Holds(const Texture& texture) const;

private:
    struct Copy {
        std::weak_ptr<const void> original;
        SdlPtr<SDL_Texture> texture;
    };

    SdlPtr<SDL_Texture> Create(const Texture& texture);
    void Clear(const DrawList& list, int left);

    SdlPtr<SDL_Renderer> device;
    std::unordered_map<const Texture*, Copy> copies;
};

} // namespace Orbek
