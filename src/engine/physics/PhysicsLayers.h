#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

/// Lets a scene say which layers touch: `pairs: [[Shot, Enemy], [Enemy, Enemy]]`.
class PhysicsLayers : public Component {
protected:
    void Configure(const Properties& properties) override;
};

} // namespace Orbek
