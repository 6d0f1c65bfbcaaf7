#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"

namespace Orbek {

/// The picture that the game draws, in pixels from its bottom left corner.
class Screen : public Service<Screen> {
public:
    explicit Screen(glm::ivec2 pixels) { Resize(pixels); }

    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static Vec2 Size() { return Get().size; }
    /// The part that no notch or rounded corner covers: all of it on a desktop.
    static Rect SafeArea() { return Get().safeArea; }

    void Resize(glm::ivec2 pixels) { Resize(pixels, {Vec2(0.0f), Vec2(pixels)}); }
    void Resize(glm::ivec2 pixels, const Rect& safe) {
        if (Vec2(pixels) == size && safe == safeArea)
            return;
        size = pixels;
        safeArea = safe;
        resized.Emit();
    }

    Signal<> resized;

private:
    Vec2 size{0.0f};
    Rect safeArea;
};

} // namespace Orbek
