#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

/// Makes its node spring up whenever it is shown, on unscaled time. Only the look changes: positions and taps don't.
class PopIn : public UIElement {
public:
    void Influence(UIContext& context) const override;

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;

private:
    float duration = 0.2f;
    double shownAt = 0.0;
};

} // namespace Orbek
