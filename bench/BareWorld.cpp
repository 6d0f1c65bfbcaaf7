/*
 * Gives the pure physics cost of a battle as a yardstick: the same walls and bodies in a Box2D
 * world of their own, stepped on wishes recorded beforehand. The constructor copies the field's
 * bounds and each unit's outline. After that CatchUp, one Record per battle tick and Replay form a
 * batch, in that order, sharing the `velocities` list.
 */
#include "BareWorld.h"

#include "HeavyBattle.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "engine/scene/Time.h"

namespace Orbek {
namespace {

// As few as the game's own. Box2D's usual 8 and 3 would make the yardstick slower.
constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 3;

} // namespace

BareWorld::BareWorld(const HeavyBattle& battle) {
    AddWalls(battle.Bounds());
    for (const EntityUnitLogicBase* unit : battle.Units())
        AddBody(*unit);
}

void BareWorld::CatchUp() {
    for (const auto& [unit, body] : movers) {
        body->SetTransform(ToBox2D(unit->Position()), 0);
        body->SetLinearVelocity(b2Vec2_zero);
    }
    // The step after a jump has all contacts to find anew, which is no part of an ordinary one.
    Step();
    velocities.clear();
}

void BareWorld::Record() {
    for (const Mover& mover : movers) {
        const EntityUnitLogicBase& unit = *mover.unit;
        // A unit without a target, or with one already in reach, gets a zero velocity. It still
        // takes up an entry, as Replay counts on one for each mover.
        const bool walks = unit.Target() && !HeavyBattle::HasTargetInReach(unit);
        const Vec2 heading = walks ? Direction(unit.Target()->Position() - unit.Position()) : Vec2(0.0f);
        velocities.push_back(ToBox2D(heading * unit.UnitData().MoveSpeed * HeavyBattle::Speed));
    }
}

void BareWorld::Replay() {
    // The inner loop moves the iterator on by one tick's entries. With 90 movers and 30 recorded
    // ticks, 2700 entries make 30 steps. `movers` must not change between Record and Replay, or
    // the entries would no longer match.
    for (auto velocity = velocities.begin(); velocity != velocities.end();) {
        for (const Mover& mover : movers)
            mover.body->SetLinearVelocity(*velocity++);
        Step();
    }
}

void BareWorld::Step() {
    world.Step(Time::TickSeconds, VelocityIterations, PositionIterations);
}

void BareWorld::AddWalls(const Rect& field) {
    const b2Vec2 corners[] = {
        ToBox2D(field.min), {field.min.x, field.max.y}, ToBox2D(field.max), {field.max.x, field.min.y}};
    b2ChainShape walls;
    walls.CreateLoop(corners, 4);
    const b2BodyDef definition;
    world.CreateBody(&definition)->CreateFixture(&walls, 0);
}

void BareWorld::AddBody(const EntityUnitLogicBase& unit) {
    const UnitBody outline = unit.Body();
    b2BodyDef definition;
    // Only round outlines become dynamic and enter `movers`. Boxes stay where they were put, so
    // CatchUp and Record pass them by.
    definition.type = outline.IsBox() ? b2_staticBody : b2_dynamicBody;
    definition.position = ToBox2D(outline.center);
    definition.fixedRotation = true;
    b2Body* body = world.CreateBody(&definition);
    if (outline.IsBox()) {
        b2PolygonShape box;
        box.SetAsBox(outline.halfBox.x, outline.halfBox.y);
        body->CreateFixture(&box, 0);
    } else {
        b2CircleShape circle;
        circle.m_radius = outline.radius;
        body->CreateFixture(&circle, 1);
        movers.push_back({&unit, body});
    }
}

} // namespace Orbek
