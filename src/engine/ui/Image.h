#pragma once

#include "engine/ui/Graphic.h"

namespace Orbek {

struct Material;
struct Paint;
struct Sprite;

/// A sprite over the node's rectangle. One that its template gave a colour but no sprite is a plain rectangle; any
/// other shows nothing while it has no sprite.
class Image : public Graphic {
public:
    enum class Type {
        /// Sliced when the sprite has borders, else simple.
        Automatic,
        Simple,
        Sliced,
        Tiled,
        /// The part from the left edge that `FillAmount` says.
        Horizontal,
        /// The sector from twelve o'clock that `FillAmount` says.
        Radial,
    };

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }
    /// Drawn in place of the sprite while set: the disabled look of a button, the lit look of a toggle.
    void SetStateSprite(const Sprite* value) { stateSprite = value; }
    const Sprite* ShownSprite() const { return stateSprite ? stateSprite : sprite; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void SetGray(bool value) { gray = value; }
    /// Null is the ordinary look.
    void SetMaterial(const Material* material);

    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    void DrawSector(DrawList& list, const Affine& toScreen, const Rect& rect, const Paint& paint) const;

    const Sprite* sprite = nullptr;
    const Sprite* stateSprite = nullptr;
    Type type = Type::Automatic;
    float fillAmount = 1.0f;
    bool clockwise = true;
    bool keepAspect = false;
    bool gray = false;
    bool plain = false;
};

} // namespace Orbek
