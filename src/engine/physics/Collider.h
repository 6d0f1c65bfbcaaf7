#pragma once

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <optional>

class b2Body;
struct b2FixtureDef;

namespace Orbek {

class BoneFollower;
class RigidBody;

/// A shape on a node, in the node's own units. What it meets is decided by the node's layer.
///
/// A solid collider belongs to the nearest `RigidBody` at or above its node and keeps its place on it; without one it
/// is static. A trigger (`trigger: true`) pushes nothing and goes wherever its node goes. It is swept along the whole
/// way that it went in a tick, and the solid circles and boxes that it touches are told through their
/// `TriggerListener`.
class Collider : public Component {
public:
    /// Forgets the way a trigger has come, after its node was placed rather than moved. Called by a listener, it also
    /// drops the contacts that lay further along that way.
    void RestartSweep();
    /// Of a circle or a box.
    Rect WorldBounds() const;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// `toBody` maps the collider's node to the body.
    virtual void AddFixtures(b2Body& target, b2FixtureDef& fixture, const Affine& toBody) const = 0;
    void Reshape();

    /// What triggers are tested with; a line has none.
    Shape shape;

private:
    friend class Physics;
    friend class RigidBody;
    friend class SolidIndex;
    friend class TriggerSweep;

    /// Where a trigger was at the end of the last step.
    struct Past {
        Shape shape;
        /// The world transform of the follower's parent.
        Affine base;
    };

    void AttachTo(b2Body& target);
    /// In the world, as of the last step.
    Shape SolidShape() const;
    Past Present() const;

    bool isTrigger = false;
    RigidBody* body = nullptr;
    LayerFilter filter;
    /// Rises with each activation; orders contacts that begin at the same moment.
    std::uint64_t serial = 0;

    /// Of a solid collider: `shape` relative to its body's position.
    Shape shapeOnBody;

    const BoneFollower* follower = nullptr;
    std::optional<Past> past;
    bool sweepInterrupted = false;
    /// The solid colliders that a trigger is in contact with.
    std::vector<Handle<Collider>> touches;
};

/// Template properties: `radius`, `offset`, `trigger`.
class CircleCollider : public Collider {
public:
    float Radius() const { return shape.radius; }

protected:
    void Configure(const Properties& properties) override;
    void AddFixtures(b2Body& target, b2FixtureDef& fixture, const Affine& toBody) const override;
};

/// Template properties: `size`, `offset`, `trigger`.
class BoxCollider : public Collider {
public:
    Vec2 Size() const { return shape.halfSize * 2.0f; }

protected:
    void Configure(const Properties& properties) override;
    void AddFixtures(b2Body& target, b2FixtureDef& fixture, const Affine& toBody) const override;
};

/// A solid line through `points`, blocking from both sides.
class EdgeCollider : public Collider {
public:
    void SetPoints(std::vector<Vec2> value);

protected:
    void Configure(const Properties& properties) override;
    void AddFixtures(b2Body& target, b2FixtureDef& fixture, const Affine& toBody) const override;

private:
    std::vector<Vec2> points;
};

} // namespace Orbek
