#pragma once

#include "engine/ui/Graphic.h"

namespace Orbek {

struct Sprite;

/// A window onto an endless repetition of a sprite, in which one copy is 1 x 1. Moving the window scrolls the picture.
class RawImage : public Graphic {
public:
    const Rect& UvRect() const { return window; }
    void SetUvRect(const Rect& value) { window = value; }

    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

protected:
    void Configure(const Properties& properties) override;

private:
    const Sprite* sprite = nullptr;
    Rect window{Vec2(0.0f), Vec2(1.0f)};
};

} // namespace Orbek
