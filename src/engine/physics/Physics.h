#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/SolidIndex.h"

#include <memory>

class b2World;

namespace Orbek {

class Collider;
class RigidBody;
class TriggerSweep;
class TypeRegistry;

/// Moves the bodies, then tells them which triggers touched them.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    const LayerMatrix& Layers() const { return layers; }
    void SetLayers(LayerMatrix matrix);

    void Step(float seconds);
    /// Rises whenever the bodies have moved, before the triggers are heard.
    std::int64_t StepCount() const { return steps; }

private:
    friend class Collider;
    friend class RigidBody;

    std::unique_ptr<b2World> world;
    SolidIndex solids;
    std::unique_ptr<TriggerSweep> sweep;
    LayerMatrix layers;
    ActiveList<RigidBody> bodies;
    ActiveList<Collider> triggers;
    std::uint64_t lastSerial = 0;
    std::int64_t steps = 0;
};

void RegisterPhysicsComponents(TypeRegistry& types);

} // namespace Orbek
