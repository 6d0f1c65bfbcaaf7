#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace Orbek {

/// A skeleton in a form, its origin on the node's pivot. The size of the rectangle does not stretch it.
///
/// Properties: those of `Graphic` and `SkeletonPlayer`.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() : SkeletonPlayer(1) {}

    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override { Activate(); }
    void OnDeactivate() override { Deactivate(); }
};

} // namespace Orbek
