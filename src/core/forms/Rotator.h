#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

/// Turns its node by the same angle every tick, whatever the time scale.
class Rotator : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;

private:
    /// Degrees a tick, counter-clockwise.
    float rotationSpeed = 0.0f;
};

} // namespace Orbek
