/*
 * Owns the Box2D world and runs each step: bodies take over their nodes, the world moves them, the
 * nodes follow, and triggers are swept last.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Box2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/TriggerSweep.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

namespace Orbek {
namespace {

// Bodies only shove each other on a flat field. Nothing is stacked, so few iterations settle them.
constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 3;

} // namespace

Physics::Physics() : world(std::make_unique<b2World>(b2Vec2_zero)), sweep(std::make_unique<TriggerSweep>(solids)) {}

Physics::~Physics() = default;

// Triggers get their new filter at once; solid colliders get theirs when their bodies rebuild
// before the next step.
void Physics::SetLayers(LayerMatrix matrix) {
    layers = std::move(matrix);
    bodies.ForEach([](RigidBody& body) { body.shapesAreStale = true; });
    triggers.ForEach([this](Collider& trigger) { trigger.filter = layers.FilterOf(trigger.GetNode().Layer()); });
}

void Physics::Step(float seconds) {
    bodies.ForEach([](RigidBody& body) { body.ReadNode(); });
    world->Step(seconds, VelocityIterations, PositionIterations);
    bodies.ForEach([](RigidBody& body) { body.WriteNode(); });
    ++steps;
    // Must follow `WriteNode`, because a solid's place is derived from its body's `placement`,
    // which is updated there. The sweeps after it then meet the solids where they now are.
    solids.Refresh();
    triggers.ForEach([this](Collider& trigger) { sweep->Run(trigger); });
}

void RegisterPhysicsComponents(TypeRegistry& types) {
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddComponent<CircleCollider>("CircleCollider");
    types.AddComponent<EdgeCollider>("EdgeCollider");
    types.AddComponent<PhysicsLayers>("PhysicsLayers");
    types.AddComponent<RigidBody>("RigidBody");
}

} // namespace Orbek
