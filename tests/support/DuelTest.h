#pragma once

#include "engine/scene/Scene.h"
#include "support/BattleTest.h"

namespace Orbek {

/// An arena in which every fighter has round numbers: 10,000 health and a power of 100.
class DuelTest : public BattleTest {
protected:
    using Fighter = EntityUnitLogicBase;
    using Attributes = std::initializer_list<std::pair<EnumEffectType, float>>;

    static constexpr float FullHealth = 10000;
    static constexpr float Power = 100;

    void SetUp() override {
        Start();
        StartArena();
    }

    /// Counted from the middle of the field.
    static Vec2 At(float x, float y) { return Battle().Field().Bounds().Center() + Vec2(x, y); }

    /// `kind` is an `EnumUnit` or a `Foe`.
    template <class Kind>
    Fighter& Place(Kind kind, Vec2 position, Attributes attributes = {}) {
        return *Spawn(kind, position, [&](BattlingUnit& unit) {
            unit.MaxHealth = FullHealth;
            unit.Attack = Power;
            EffectDictionary effects;
            for (const auto& [type, value] : attributes)
                effects[type] = {value, EnumEffectCalculateType::Assignment};
            unit.SetIncreaseData({&effects});
        });
    }

    /// Stands where it is put and never attacks.
    template <class Kind>
    Fighter& PlaceDummy(Kind kind, Vec2 position) {
        return *Spawn(kind, position, [](BattlingUnit& unit) {
            Dummy(unit);
            unit.MaxHealth = FullHealth;
        });
    }

    /// Takes everybody off, and waits for their shots to leave too.
    void ClearField() {
        for (const UnitField* side : {&Ours(), &Enemies()})
            for (const Fighter* unit : side->Snapshot())
                Battle().HideEntity(unit->Id());
        Wait(3);
    }

    /// From x1.5 to x4.5.
    static void Accelerate() {
        Battle().levelBattlingData.gameSpeedBonusNum = 99;
        Battle().Resume(Battle().SpeedFactor());
    }
    /// Waits in battle time.
    void Fight(float seconds) { Wait(seconds / Battle().SpeedFactor()); }

    static float Lost(const Fighter& unit) { return std::round((unit.MaxHealth() - unit.Health()).f); }
    bool WaitForHit(const Fighter& victim) {
        return game->WaitUntil([&, before = Lost(victim)] { return Lost(victim) > before; }, 10);
    }

    template <class Logic>
    static int CountShown() {
        return static_cast<int>(std::ranges::count_if(Scene::Root().GetComponentsInChildren<Logic>(), &Logic::IsShown));
    }
};

} // namespace Orbek
