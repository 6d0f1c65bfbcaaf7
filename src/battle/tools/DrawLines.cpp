#include "battle/tools/DrawLines.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"

namespace Orbek {
namespace {

/// The texture's pixel, from its bottom left, for a screen point. It stays within the sprite, which may share its
/// texture with others.
glm::ivec2 PixelAt(const Sprite& sprite, Vec2 screenPoint) {
    const Vec2 textureSize(sprite.texture->Width(), sprite.texture->Height());
    const Vec2 low = glm::round(Vec2(sprite.uv.left, 1.0f - sprite.uv.bottom) * textureSize);
    const Vec2 high = glm::round(Vec2(sprite.uv.right, 1.0f - sprite.uv.top) * textureSize);
    return glm::clamp(low + screenPoint / Screen::Size() * (high - low), low, high - 1.0f);
}

/// Bresenham's line, both ends included.
void Plot(Texture& texture, glm::ivec2 at, glm::ivec2 end, const Color& color) {
    const glm::ivec2 span = glm::abs(end - at);
    const glm::ivec2 step = glm::sign(end - at);
    texture.SetPixel(at.x, at.y, color);
    for (int error = span.x - span.y; at != end;) {
        const int doubled = 2 * error;
        if (doubled > -span.y) {
            error -= span.y;
            at.x += step.x;
        }
        if (doubled < span.x) {
            error += span.x;
            at.y += step.y;
        }
        texture.SetPixel(at.x, at.y, color);
    }
}

} // namespace

void DrawLines::Configure(const Properties& properties) {
    canvasImage = properties.FindComponent<Image>("canvasImage");
    properties.Read("lineColor", lineColor);
    properties.Read("lineWidth", lineWidth);
}

void DrawLines::start() {
    if (canvasImage) {
        ownSprite = Sprite::Of(ownTexture.emplace(Bitmap(1, 1, Pixel::From(lineColor))));
        canvasImage->SetSprite(&ownSprite);
    }
}

void DrawLines::OnUpdate() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        lastMousePosition = pointer;
        isDrawing = true;
    }
    if (!Input::PointerHeld()) {
        isDrawing = false;
    }
    if (isDrawing) {
        DrawLine(lastMousePosition, pointer);
        lastMousePosition = pointer;
    }
}

void DrawLines::DrawLine(Vec2 start, Vec2 end) {
    if (const Sprite* sprite = canvasImage ? canvasImage->GetSprite() : nullptr) {
        Plot(*sprite->texture, PixelAt(*sprite, start), PixelAt(*sprite, end), lineColor);
    }
}

void DrawLines::OnDestroy() {
    if (canvasImage && canvasImage->GetSprite() == &ownSprite) {
        canvasImage->SetSprite(nullptr);
    }
}

} // namespace Orbek
