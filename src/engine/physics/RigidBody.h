#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class b2Body;

namespace Orbek {

class Collider;

/// A trigger touching a body.
struct TriggerContact {
    Collider& trigger;
    /// Where on its way through the tick the trigger's centre was.
    Vec2 position;
};

/// Hears of the triggers that touch a body, after each step of the physics, when anything may be hidden or destroyed.
/// Triggers take turns in the order they became active, each telling the bodies in the order it met them. A contact
/// that ends because either side is hidden ends silently.
class TriggerListener {
public:
    virtual void OnTriggerBegin(const TriggerContact&) {}
    /// In each later step for as long as the contact lasts.
    virtual void OnTriggerStay(const TriggerContact&) {}
    virtual void OnTriggerEnd(const TriggerContact&) {}

protected:
    virtual ~TriggerListener() = default;
};

/// Makes its node a solid body, shaped by the solid colliders on and below it. It never rotates and feels no gravity.
/// The body moves the node; moving the node teleports the body. It starts at rest whenever it becomes active.
///
/// Template properties: `type` (dynamic or static), `mass`, `damping`.
class RigidBody : public Component {
public:
    enum class Type { Dynamic, Static };

    explicit RigidBody(Type type = Type::Dynamic) : type(type) {}

    bool IsStatic() const { return type == Type::Static; }
    float Mass() const { return mass; }
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Acts during the next step.
    void AddForce(Vec2 force);

    /// Triggers pass unnoticed through a body without one. The listener must last as long as the body does.
    void SetListener(TriggerListener* value) { listener = value; }

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Collider;
    friend class Physics;
    friend class TriggerSweep;

    /// Before a step: takes over what the game has done to the node and the colliders.
    void ReadNode();
    void WriteNode();
    void RebuildShapes();
    Vec2 Position() const { return placement.origin; }

    b2Body* body = nullptr;
    /// The node's world transform as the body last knew it.
    Affine placement;
    bool shapesAreStale = false;
    /// In the step that is running or ran last.
    bool teleported = false;
    Type type;
    float mass = 1;
    float damping = 0;
    TriggerListener* listener = nullptr;
    /// The active solid ones.
    std::vector<Collider*> colliders;
};

} // namespace Orbek
