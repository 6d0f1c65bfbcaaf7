#pragma once

#include "engine/physics/Box2D.h"

#include <vector>

namespace Orbek {

class EntityUnitLogicBase;
class HeavyBattle;

/// A battle's solid bodies and walls in a plain Box2D world, without triggers, nodes or logic. It replays the fighters'
/// wishes a batch of ticks at a time, so that it runs with warm caches and pays for nothing but its steps.
class BareWorld {
public:
    explicit BareWorld(const HeavyBattle& battle);

    /// Puts each body where its fighter is, and forgets what was recorded.
    void CatchUp();
    /// Notes where each fighter wants to walk in this tick.
    void Record();
    /// One step for each recorded tick.
    void Replay();

private:
    struct Mover {
        const EntityUnitLogicBase* unit;
        b2Body* body;
    };

    void AddWalls(const Rect& field);
    void AddBody(const EntityUnitLogicBase& unit);
    void Step();

    b2World world{b2Vec2_zero};
    std::vector<Mover> movers;
    /// Tick after tick, one for each mover.
    std::vector<b2Vec2> velocities;
};

} // namespace Orbek
