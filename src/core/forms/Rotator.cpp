#include "core/forms/Rotator.h"

#include "engine/scene/Node.h"
#include "engine/scene/Properties.h"

#include <cmath>

namespace Orbek {

void Rotator::Configure(const Properties& properties) {
    // One number or [x, y, z]; a flat picture turns only about z.
    rotationSpeed = properties.Get("rotationSpeed", Vec3(0.0f)).z;
}

void Rotator::OnUpdate() {
    GetNode().SetLocalAngle(std::fmod(GetNode().LocalAngle() + rotationSpeed, 360.0f));
}

} // namespace Orbek
