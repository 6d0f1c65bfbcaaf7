#pragma once

#include "progression/tutorial/HollowOutGraphic.h"

namespace Orbek {

/// The tutorial's mask: it catches every tap but those on the one widget that shows through its hole.
///
/// Properties: those of `HollowOutGraphic`, and `alwaysFilter`, which catches taps on that widget too.
class GuideHollowOut : public HollowOutGraphic {
public:
    void SetInnerRect(UIRect& rect);

    bool KeepsTap(Vec2 screenPoint) override;

    /// Whether the last tap that it was asked about was caught.
    bool IsFilter = false;
    bool alwaysFilter = false;

protected:
    void Configure(const Properties& properties) override;
    std::optional<Rect> MeasureHole() const override;

private:
    Handle<UIRect> inner_trans;
};

} // namespace Orbek
