/*
 * Brings the shapes of nodes into the physics. A solid collider joins a `RigidBody`, which calls
 * `AttachTo` when it rebuilds its shapes, and each subclass then adds its own fixtures. A trigger
 * gets no fixtures; it joins the list of triggers that `Physics` sweeps after each step.
 */
#include "engine/physics/Collider.h"

#include "engine/animation/BoneFollower.h"
#include "engine/physics/Box2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Properties.h"

namespace Orbek {

void Collider::Configure(const Properties& properties) {
    properties.Read("offset", shape.center);
    properties.Read("trigger", isTrigger);
}

// Afterwards a solid collider has a body, a static one being added if none was found. A trigger's
// `body` may stay null.
void Collider::OnCreate() {
    Node& node = GetNode();
    body = node.GetComponentInParents<RigidBody>();
    if (isTrigger)
        follower = node.GetComponentInParents<BoneFollower>();
    else if (!body)
        body = &node.AddComponent<RigidBody>(RigidBody::Type::Static);
}

void Collider::OnActivate() {
    Physics& physics = Physics::Get();
    serial = ++physics.lastSerial;
    if (isTrigger) {
        // A trigger takes its filter here, whereas a solid collider gets it in `AttachTo`.
        filter = physics.Layers().FilterOf(GetNode().Layer());
        physics.triggers.Add(*this);
    } else {
        body->colliders.push_back(this);
        physics.solids.Add(*this);
        Reshape();
    }
}

void Collider::OnDeactivate() {
    if (isTrigger) {
        Physics::Get().triggers.Remove(*this);
        // Contacts are dropped without telling a listener, and with `past` gone the way from here
        // to the next place of activation is not swept.
        touches.clear();
        past.reset();
        sweepInterrupted = true;
        return;
    }
    std::erase(body->colliders, this);
    Physics::Get().solids.Remove(*this);
    Reshape();
}

// Only marks the body; the fixtures are rebuilt before the next step, so several changes in
// between cost one rebuild.
void Collider::Reshape() {
    if (body)
        body->shapesAreStale = true;
}

Rect Collider::WorldBounds() const {
    return shape.Transformed(GetNode().WorldTransform()).Bounds();
}

void Collider::RestartSweep() {
    past = Present();
    sweepInterrupted = true;
}

// Adding the position is enough because the body never rotates and `shapeOnBody` already holds the
// node's turn and scale.
Shape Collider::SolidShape() const {
    Shape placed = shapeOnBody;
    placed.center += body->Position();
    return placed;
}

Collider::Past Collider::Present() const {
    return {shape.Transformed(GetNode().WorldTransform()),
            follower ? follower->GetNode().Parent()->WorldTransform() : Affine()};
}

void Collider::AttachTo(b2Body& target) {
    Affine toBody = GetNode().WorldTransform();
    // Only the position is taken off, so turn and scale stay in the shape. A node at (5, 2) on a
    // body at (4, 2) gets the origin (1, 0); once the body is at (6, 2), `SolidShape` puts it at
    // (7, 2).
    toBody.origin -= body->GetNode().WorldPosition();
    shapeOnBody = shape.Transformed(toBody);
    filter = Physics::Get().Layers().FilterOf(GetNode().Layer());

    b2FixtureDef fixture;
    // Without friction a crowd slides round corners instead of jamming on them.
    fixture.friction = 0;
    fixture.filter.categoryBits = filter.layer;
    fixture.filter.maskBits = filter.touches;
    AddFixtures(target, fixture, toBody);
}

void CircleCollider::Configure(const Properties& properties) {
    Collider::Configure(properties);
    shape.radius = properties.Get("radius", 0.5f);
}

void CircleCollider::AddFixtures(b2Body& target, b2FixtureDef& fixture, const Affine& toBody) const {
    const Shape placed = shape.Transformed(toBody);
    b2CircleShape circle;
    circle.m_p = ToBox2D(placed.center);
    circle.m_radius = placed.radius;
    fixture.shape = &circle;
    // Box2D clones the shape, so a local one will do.
    target.CreateFixture(&fixture);
}

void BoxCollider::Configure(const Properties& properties) {
    Collider::Configure(properties);
    // The property is the full size: the default of 1 gives half sizes of 0.5.
    shape.halfSize = properties.Get("size", Vec2(1.0f)) / 2.0f;
}

void BoxCollider::AddFixtures(b2Body& target, b2FixtureDef& fixture, const Affine& toBody) const {
    const Shape placed = shape.Transformed(toBody);
    b2PolygonShape box;
    box.SetAsBox(placed.halfSize.x, placed.halfSize.y, ToBox2D(placed.center),
                 std::atan2(placed.axis.y, placed.axis.x));
    fixture.shape = &box;
    target.CreateFixture(&fixture);
}

// The base's properties are not read, so a line has no offset and is always solid.
void EdgeCollider::Configure(const Properties& properties) {
    properties.Read("points", points);
}

void EdgeCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Reshape();
}

// Makes an open chain: four points give three edges, and fewer than two give none.
void EdgeCollider::AddFixtures(b2Body& target, b2FixtureDef& fixture, const Affine& toBody) const {
    b2EdgeShape edge;
    fixture.shape = &edge;
    for (std::size_t i = 1; i < points.size(); ++i) {
        edge.SetTwoSided(ToBox2D(toBody.Point(points[i - 1])), ToBox2D(toBody.Point(points[i])));
        target.CreateFixture(&fixture);
    }
}

} // namespace Orbek
