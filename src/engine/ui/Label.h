#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace Orbek {

/// A text in the node's rectangle. `TextBlock` has the text and its look.
///
/// Properties: `bump` (0), how much larger it looks for a moment whenever its text changes.
class Label : public Graphic, public TextBlock {
public:
    Color GetColor() const override { return TextColor(); }
    void SetColor(const Color& value) override { SetTextColor(value); }

    /// Whether the text does not fit even when shrunk, or has a character that no face has.
    bool Overflows() const { return TextOverflows(GetRect().Size()); }
    /// The id of the `<link>` under a point.
    std::optional<std::string> LinkAtScreenPoint(Vec2 screenPoint) const;

    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;
    std::optional<float> PreferredLength(Axis axis) const override;

protected:
    void Configure(const Properties& properties) override;
    void OnTextChanged() override;

private:
    float BumpScale() const;

    float bump = 0;
    double bumpEndsAt = 0;
};

} // namespace Orbek
