#pragma once

#include "engine/ui/Graphic.h"

#include <optional>

namespace Orbek {

/// A plain rectangle with a rectangular hole in it; subclasses say where the hole is.
///
/// Properties: those of `Graphic`, and `realtimeRefresh`, which keeps the hole on a target that moves.
class HollowOutGraphic : public Graphic {
public:
    /// In the graphic's own space, as last measured.
    const std::optional<Rect>& Hole() const { return hole; }
    void RefreshBounds() { hole = MeasureHole(); }

    bool CatchesTaps() const override { return true; }
    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnUpdate() override;

    virtual std::optional<Rect> MeasureHole() const = 0;

private:
    std::optional<Rect> hole;
    bool realtimeRefresh = false;
};

} // namespace Orbek
