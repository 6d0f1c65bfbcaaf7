#include "HeavyBattle.h"
#include "Stopwatch.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "engine/physics/Box2D.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

namespace Orbek {
namespace {

constexpr float BattleSpeed = 4.5f;

/// The battle's solid bodies and walls in a plain Box2D world, without triggers, nodes or logic.
class BareWorld {
public:
    explicit BareWorld(const HeavyBattle& battle) {
        AddWalls(battle.Bounds());
        for (const EntityUnitLogicBase* unit : battle.Units())
            AddBody(*unit);
    }

    /// Puts each body where its fighter is, walking where that wants to go.
    void Follow() {
        for (const auto& [unit, body] : movers) {
            const EntityUnitLogicBase* target = unit->Target();
            const bool walks = target && Gap(unit->Body(), target->Body()) > unit->UnitData().AttackRange;
            const Vec2 heading = walks ? Direction(target->Position() - unit->Position()) : Vec2(0.0f);
            body->SetTransform(ToBox2D(unit->Position()), 0);
            body->SetLinearVelocity(ToBox2D(heading * unit->UnitData().MoveSpeed * BattleSpeed));
        }
    }

    /// With the iterations that Box2D recommends.
    void Step() { world.Step(Time::TickSeconds, 8, 3); }

private:
    void AddWalls(const Rect& field) {
        const b2Vec2 corners[] = {
            ToBox2D(field.min), {field.min.x, field.max.y}, ToBox2D(field.max), {field.max.x, field.min.y}};
        b2ChainShape walls;
        walls.CreateLoop(corners, 4);
        const b2BodyDef definition;
        world.CreateBody(&definition)->CreateFixture(&walls, 0);
    }

    void AddBody(const EntityUnitLogicBase& unit) {
        const UnitBody outline = unit.Body();
        b2BodyDef definition;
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
            movers.emplace_back(&unit, body);
        }
    }

    b2World world{b2Vec2_zero};
    std::vector<std::pair<const EntityUnitLogicBase*, b2Body*>> movers;
};

/// The time is that of one whole tick without drawing. The two are timed in turns, so that a busy machine slows both.
void HeavyBattleTick(benchmark::State& state) {
    HeavyBattle battle(static_cast<int>(state.range(0)));
    BareWorld bare(battle);
    double tickSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = SecondsFor([&] { battle.GetPlaytest().Tick(); });
        state.SetIterationTime(seconds);
        tickSeconds += seconds;
        bare.Follow();
        bareSeconds += SecondsFor([&] { bare.Step(); });
    }
    state.counters["bodies"] = static_cast<double>(battle.Units().size());
    state.counters["bare_step_us"] = bareSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["times_bare_step"] = tickSeconds / bareSeconds;

    static double singleTick = 0;
    const double tick = tickSeconds / static_cast<double>(state.iterations());
    if (state.range(0) == 1)
        singleTick = tick;
    else if (singleTick > 0)
        state.counters["times_single_battle"] = tick / singleTick;
}

BENCHMARK(HeavyBattleTick)->Arg(1)->Arg(2)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Orbek
