/*
 * Draws a sprite, or a plain coloured rectangle, in the node's rectangle. `Draw` settles what is
 * shown, drops what cannot be seen, fits and cuts the rectangle, and then picks one draw list call
 * by type. Radial fills are built as a triangle fan instead, with positions and texture
 * coordinates taken from the same points of a unit square.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Properties.h"

#include <array>

namespace Orbek {
namespace {

/// The largest rectangle of the given proportions in the middle of `rect`.
Rect FitInside(const Rect& rect, Vec2 proportions) {
    // The smaller ratio wins: a 20 by 20 sprite in 100 by 50 has ratios 5 and 2.5, so it becomes
    // 50 by 50.
    const Vec2 ratio = rect.Size() / proportions;
    const Vec2 size = proportions * std::min(ratio.x, ratio.y);
    return Rect::FromSize(rect.Center() - size * 0.5f, size);
}

/// Where a hand from the middle of the unit square meets its edge, `turn` of a full turn after twelve o'clock.
Vec2 EdgeOfUnitSquare(float turn) {
    const Vec2 hand{std::sin(Radians(turn * 360.0f)), std::cos(Radians(turn * 360.0f))};
    // Stretches the hand until its longer component is 0.5. An eighth of a turn gives the corner
    // (1, 1), a quarter gives (1, 0.5).
    return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

void Image::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    sprite = Sprite::Resolve(properties.Get<std::string>("sprite"));
    // Decided only here, so an image that loses its sprite later does not turn into a plain
    // rectangle.
    plain = !sprite && properties.Raw("color");
    properties.ReadChoice("type", type,
                          {{"simple", Type::Simple},
                           {"sliced", Type::Sliced},
                           {"tiled", Type::Tiled},
                           {"horizontal", Type::Horizontal},
                           {"radial", Type::Radial}});
    SetFillAmount(properties.Get("fillAmount", fillAmount));
    properties.Read("clockwise", clockwise);
    properties.Read("keepAspect", keepAspect);
    properties.Read("gray", gray);
}

void Image::OnCreate() {
    // A rectangle with just one side of zero keeps its size.
    if (GetRect().Size() == Vec2(0.0f))
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite)
        GetRect().SetSize(sprite->size);
}

void Image::SetMaterial(const Material* material) {
    gray = material && material->gray;
}

void Image::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    const Sprite* shown = ShownSprite();
    const Paint paint{.tint = Tint(alpha), .gray = gray};
    Rect rect = GetRect().LocalRect();
    if ((!shown && !plain) || paint.tint.a <= 0.0f || rect.Empty() || !list.IsVisible(toScreen, rect))
        return;
    // Fitting comes before the horizontal cut; otherwise the sprite would be fitted into the part
    // that is filled.
    if (shown && keepAspect)
        rect = FitInside(rect, shown->size);
    if (type == Type::Horizontal)
        rect.max.x = Lerp(rect.min.x, rect.max.x, fillAmount);

    // The order matters: a sector copes with having no sprite, while the branches after the second
    // need one. A horizontal fill with borders is sliced into the shortened rectangle, and one
    // without borders shows just the matching part of the sprite.
    if (type == Type::Radial)
        DrawSector(list, toScreen, rect, paint);
    else if (!shown)
        list.AddRect(toScreen, rect, paint.tint);
    else if (type == Type::Tiled)
        list.AddTiled(*shown, toScreen, rect, paint);
    else if (type != Type::Simple && !shown->border.IsEmpty())
        list.AddSliced(*shown, toScreen, rect, paint);
    else if (type == Type::Horizontal)
        list.AddWindow(*shown, toScreen, rect, {Vec2(0.0f), Vec2(fillAmount, 1.0f)}, paint);
    else
        list.AddSprite(*shown, toScreen, rect, paint);
}

void Image::DrawSector(DrawList& list, const Affine& toScreen, const Rect& rect, const Paint& paint) const {
    // A fan from the middle through twelve o'clock, each corner that the sector passes, and the sector's end.
    static constexpr std::array Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<MeshVertex, 7> corners;
    std::size_t count = 0;
    const auto add = [&](Vec2 uv) {
        // Mirrors the point before both position and texture coordinate are taken from it, so the
        // sector runs the other way but the picture is not flipped.
        if (!clockwise)
            uv.x = 1.0f - uv.x;
        corners[count++] = {.position = rect.min + uv * rect.Size(), .uv = uv};
    };
    add(Vec2(0.5f));
    add(EdgeOfUnitSquare(0.0f));
    // The square's corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn. A fill of 0.5 passes
    // two of them, which makes five points and three triangles; a full one uses all seven points.
    for (float turn = 0.125f; turn < fillAmount; turn += 0.25f)
        add(EdgeOfUnitSquare(turn));
    add(EdgeOfUnitSquare(fillAmount));
    list.AddMesh(ShownSprite(), toScreen, std::span(corners).first(count), std::span(Fan).first((count - 2) * 3),
                 paint);
}

} // namespace Orbek
