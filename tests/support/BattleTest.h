#pragma once

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/events/BattleEvents.h"
#include "engine/scene/Time.h"
#include "support/GameTest.h"

namespace Orbek {

/// Rows of the Enemy table.
enum class Foe {
    Brick = 1,
    BigBrick,
    Imp,
    Spitter,
    BoneArcher,
    Boar,
    Toad,
    Watcher,
    Reaper,
    Ogre,
    Dragon,
    SpiderQueen,
    Kraken,
    Tortoise,
    Lich,
    Minotaur,
};

/// The whole game, with battles started by events instead of taps. Call `Start` first.
class BattleTest : public GameTest {
protected:
    /// Sets a unit's attributes before it shows.
    using Tuning = std::function<void(BattlingUnit&)>;
    /// Turns null when the unit leaves the field.
    using Unit = Handle<EntityUnitLogicBase>;

    /// Does what the battle buttons do, and waits until the enemies and the first warrior stand on the field.
    void StartRun(LevelType type = LevelType::MainLine, int episodeOrTier = 1, int level = 1, int bossMap = 1);
    /// A run on an empty field with no display, which no death can win or lose.
    void StartArena();

    /// Each takes one tick.
    Unit Spawn(EnumUnit kind, Vec2 position, const Tuning& tuning = {});
    Unit Spawn(Foe kind, Vec2 position, const Tuning& tuning = {});
    /// A tuning: stands where it is put, never attacks, and has 100,000 health.
    static void Dummy(BattlingUnit& unit);

    /// Deals a killing blow; the unit leaves the field two ticks later.
    static void Kill(EntityUnitLogicBase& unit);
    static void KillAll(const UnitField& side);
    /// Each of these three waits until the battle has drawn its conclusions.
    void WinField();
    void LoseArmy();
    void Abandon();
    /// Takes the reward and goes home.
    void LeaveSettlement();
    static void ExpectStoppedAndEmpty();
    void Ticks(int count);
    /// How fast time passes for our first unit, measured by how soon it comes out of a stun.
    float UnitSpeed() {
        EntityUnitLogicBase& unit = *Ours().Snapshot().at(0);
        const double start = Time::Elapsed();
        unit.InStun(3);
        game->WaitUntil([&] { return !unit.IsStunned(); });
        return static_cast<float>(3 / (Time::Elapsed() - start));
    }

    template <class Args, class... Payload>
    void Fire(Payload&&... payload) {
        GameEntry::Event().Fire<Args>(this, std::forward<Payload>(payload)...);
    }

    static LevelControl& Battle() { return *ProcedureLevel::CurrentLevelControl(); }
    static const UnitField& Ours() { return Battle().levelBattlingData.dicOurUnits; }
    static const UnitField& Enemies() { return Battle().levelBattlingData.dicEnemyUnits; }

private:
    Unit Show(BattlingUnit unit, bool isEnemy, Vec2 position, const Tuning& tuning);
};

} // namespace Orbek
