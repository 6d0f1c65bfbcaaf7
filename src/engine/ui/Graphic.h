#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

/// Base of what is drawn in a form: a subclass overrides `Draw` and colours what it draws with `Tint`.
class Graphic : public UIElement {
public:
    virtual Color GetColor() const { return color; }
    virtual void SetColor(const Color& value) { color = value; }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float value) { SetColor(GetColor().WithAlpha(value)); }

    bool CatchesTaps() const override { return catchesTaps; }
    void SetCatchesTaps(bool value) { catchesTaps = value; }

protected:
    /// Reads `color` and `catchesTaps`. Overrides call this.
    void Configure(const Properties& properties) override;

    /// The graphic's colour, faded by the alpha that `Draw` was given.
    Color Tint(float alpha) const { return color.WithAlpha(color.a * alpha); }

private:
    Color color;
    bool catchesTaps = false;
};

} // namespace Orbek
