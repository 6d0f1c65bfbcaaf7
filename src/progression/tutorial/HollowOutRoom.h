#pragma once

#include "progression/tutorial/HollowOutGraphic.h"

namespace Orbek {

/// A mask whose hole shows an object of the world. It catches every tap.
class HollowOutRoom : public HollowOutGraphic {
public:
    /// The hole is the bounds of the object's box collider.
    void SetInnerRect(Node& object);

protected:
    std::optional<Rect> MeasureHole() const override;

private:
    Handle<Node> inner_trans;
};

} // namespace Orbek
