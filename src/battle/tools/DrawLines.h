#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Orbek {

class Image;

/// A debugging aid: the pointer draws into the picture of an image, as if that filled the screen.
///
/// Properties: `canvasImage` (node), `lineColor`, `lineWidth`.
class DrawLines : public Component {
public:
    Handle<Image> canvasImage;
    Color lineColor{0, 0, 0, 1};
    /// Has no effect: a line is one pixel of the picture wide.
    float lineWidth = 5.0f;

    /// Gives the image a picture of its own: one pixel of `lineColor`.
    void start();
    /// Between two screen points.
    void DrawLine(Vec2 start, Vec2 end);

protected:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Vec2 lastMousePosition{0.0f};
    bool isDrawing = false;
    std::optional<Texture> ownTexture;
    Sprite ownSprite;
};

} // namespace Orbek
