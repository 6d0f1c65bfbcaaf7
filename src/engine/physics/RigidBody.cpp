/*
 * Keeps a node and its Box2D body in step. `placement` is the transform both last agreed on:
 * `ReadNode` compares the node with it before a step, and `WriteNode` updates it afterwards.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Box2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void RigidBody::Configure(const Properties& properties) {
    properties.ReadChoice("type", type, {{"dynamic", Type::Dynamic}, {"static", Type::Static}});
    properties.Read("mass", mass);
    properties.Read("damping", damping);
}

void RigidBody::OnActivate() {
    placement = GetNode().WorldTransform();
    b2BodyDef definition;
    definition.type = IsStatic() ? b2_staticBody : b2_dynamicBody;
    definition.position = ToBox2D(placement.origin);
    definition.fixedRotation = true;
    definition.linearDamping = damping;
    body = Physics::Get().world->CreateBody(&definition);
    // The shapes wait for the first step: whoever shows a pooled object places and scales it afterwards.
    shapesAreStale = true;
    Physics::Get().bodies.Add(*this);
}

// Destroying the body frees its fixtures too. While `body` is null, velocities and forces that are
// set are dropped.
void RigidBody::OnDeactivate() {
    Physics::Get().bodies.Remove(*this);
    Physics::Get().world->DestroyBody(body);
    body = nullptr;
}

Vec2 RigidBody::Velocity() const {
    return body ? FromBox2D(body->GetLinearVelocity()) : Vec2(0.0f);
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (body)
        body->SetLinearVelocity(ToBox2D(velocity));
}

void RigidBody::AddForce(Vec2 force) {
    if (body)
        body->ApplyForceToCenter(ToBox2D(force), true);
}

// A changed origin teleports the body but keeps its velocity. A changed turn or scale needs new
// fixtures, since the body itself stays unrotated.
void RigidBody::ReadNode() {
    const Affine& now = GetNode().WorldTransform();
    teleported = now.origin != placement.origin;
    shapesAreStale = shapesAreStale || now.x != placement.x || now.y != placement.y;
    placement = now;
    if (teleported) {
        body->SetTransform(ToBox2D(now.origin), 0);
        // A sleeping body would otherwise not be simulated at its new place.
        body->SetAwake(true);
    }
    if (shapesAreStale)
        RebuildShapes();
}

void RigidBody::WriteNode() {
    if (IsStatic())
        return;
    if (const Vec2 position = FromBox2D(body->GetPosition()); position != placement.origin) {
        GetNode().SetWorldPosition(position);
        // Read back from the node, not copied from `position`: any rounding on the way through its
        // parents would look like a teleport in the next `ReadNode`.
        placement = GetNode().WorldTransform();
    }
}

void RigidBody::RebuildShapes() {
    while (b2Fixture* fixture = body->GetFixtureList())
        body->DestroyFixture(fixture);
    for (Collider* collider : colliders)
        collider->AttachTo(*body);
    // Set after the fixtures, because removing one makes Box2D recompute the mass from densities.
    const b2MassData massData{mass, b2Vec2_zero, 0};
    body->SetMassData(&massData);
    shapesAreStale = false;
}

} // namespace Orbek
