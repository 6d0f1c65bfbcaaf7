/*
 * Sets up a battle of fixed size in the real game and checks that it stays so. The constructor
 * waits for the level, opens a battle through the game's own events and forms, then swaps its
 * units for a grid of prepared ones. ClearField must come before Deploy, because it sets the
 * bounds that the grid is laid out from. RequireFullStrength guards the result, once here and
 * again whenever a benchmark asks.
 */
#include "HeavyBattle.h"

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/events/BattleEvents.h"
#include "core/forms/UGuiForm.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataUnit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <fmt/core.h>

#include <set>
#include <utility>

namespace Orbek {
namespace {

constexpr int Columns = 12;
constexpr int EnemyRows = 10;
constexpr int OwnKinds = 5;
constexpr int OwnUnits = 30;
constexpr Vec2 FieldSize{7.8f, 10.2f};
// In place of the tables' numbers: whatever those become, nobody dies and every hit shows.
constexpr float Health = 1e7f;
constexpr float Attack = 10;

// Works on a copy of the table's unit, so the raised values stay out of the game's data.
BattlingUnit Veteran(int kind) {
    BattlingUnit unit(*GameEntry::Data().GetData<Data::DataUnit>().GetUnitData(kind));
    unit.AttackSpeed *= 1.5f;
    unit.CriticalChance = unit.MultishotChance = unit.RicochetChance = unit.KnockbackChance = 20;
    unit.MultishotCount = unit.RicochetCount = 2;
    unit.HealthRegen = 1e-6f;
    unit.SplashDamage = unit.BombDamage = unit.ShieldRate = 50;
    unit.ShieldCD = unit.BombCDTime = unit.StunCD = 8;
    unit.StunDuration = 1;
    return unit;
}

/// Bricks and the seven common enemies, in stripes.
BattlingUnit EnemyAt(int index) {
    // Of every four indices two give kind 1, which makes 60 of the 120. The others run from 3 to
    // 9: index 1 gives 4, index 5 gives 8 and index 9 gives 5. As 12 columns are a multiple of 4,
    // kind 1 fills the same columns in each row.
    const int kind = index % 4 == 0 || index % 4 == 3 ? 1 : 3 + index % 7;
    return BattlingUnit(*GameEntry::Data().GetData<Data::DataUnit>().GetEnemyData(kind));
}

} // namespace

// `install` is declared before `game` and so is built first and destroyed last. The game's data
// directory thus exists for as long as the game does.
HeavyBattle::HeavyBattle(int copyCount) : copies(copyCount), game(install.Options()) {
    // The condition also stores the level that it finds, and everything below relies on that
    // pointer.
    if (!game.WaitUntil([this] { return (level = ProcedureLevel::CurrentLevelControl()) != nullptr; }))
        throw PlaytestError("The game did not reach the level scene.");
    SkipTutorial();
    game.Wait(0.5);
    if (UGuiForm* page = UIExtension::GetUIForm(EnumUIForm::UIBattlePrepareForm))
        page->Close();
    GameEntry::Event().Fire<LoadLevelEventArgs>(this, LevelType::MainLine, 1, 1, 1);
    UIExtension::OpenUIForm(EnumUIForm::UIBattlingForm, UIBattlingParam::Create(false, LevelType::MainLine, 1, 1, 1));
    game.Wait(0.1);
    for (int kind = 2; kind <= OwnKinds; ++kind)
        GameEntry::Event().Fire<ChooseUnitCellEventArgs>(this, kind);
    game.Wait(0.1);

    ClearField();
    level->levelBattlingData.inSpeedUp = true;
    level->levelBattlingData.gameSpeedBonusNum = 1;
    // Each copy starts one field's width further right. Two copies make bounds from -7.8 to 7.8,
    // with corners at x = -7.8 and x = 0.
    for (int copy = 0; copy < copies; ++copy)
        Deploy(bounds.min + Vec2(FieldSize.x * static_cast<float>(copy), 0));
    game.Wait(3);
    RequireFullStrength();
}

bool HeavyBattle::HasTargetInReach(const EntityUnitLogicBase& unit) {
    // Measures between the two outlines and not between their centres. Without a target the answer
    // is false, and the second half is not evaluated.
    return unit.Target() && Gap(unit.Body(), unit.Target()->Body()) <= unit.UnitData().AttackRange;
}

void HeavyBattle::RequireFullStrength() const {
    const LevelBattlingData& run = level->levelBattlingData;
    std::set<int> kinds;
    run.dicOurUnits.ForEach([&](const EntityUnitLogicBase& unit) { kinds.insert(unit.UnitData().UnitId); });
    // Two copies need 60 own units and 240 enemies, but still five kinds. `cmp_equal` compares the
    // signed products with the sizes without a conversion that could change a negative value.
    const bool allThere = std::cmp_equal(run.dicOurUnits.Size(), copies * OwnUnits) && kinds.size() == OwnKinds &&
                          std::cmp_equal(run.dicEnemyUnits.Size(), copies * Columns * EnemyRows);
    const bool running = level->State() == BattleState::Battling && level->SpeedFactor() == Speed && Time::Scale() == 1;
    if (!allThere || !running || game.ErrorCount() > 0) {
        throw PlaytestError(fmt::format("the heavy battle has become {} units of {} kinds against {} at x{}, {} errors",
                                        run.dicOurUnits.Size(), kinds.size(), run.dicEnemyUnits.Size(),
                                        level->SpeedFactor() * Time::Scale(), game.ErrorCount()));
    }
}

void HeavyBattle::ClearField() {
    // Units gives a vector of its own, so hiding entities cannot disturb this loop. The
    // collections are emptied only afterwards, since the vector is filled from them.
    for (const EntityUnitLogicBase* unit : Units())
        level->HideEntity(unit->Id());
    level->levelBattlingData.dicOurUnits.Clear();
    level->levelBattlingData.dicEnemyUnits.Clear();
    const Vec2 half = FieldSize * Vec2(copies, 1) / 2.0f;
    bounds = {-half, half};
    level->Field().SetBounds(bounds);
    Camera& camera = *Camera::Main();
    // Widens the view in step with the field: a half width of 7.8 against a view that ends at 3.9
    // doubles the size.
    camera.orthographicSize *= half.x / camera.View().max.x;
}

void HeavyBattle::Deploy(Vec2 corner) {
    const auto show = [&](BattlingUnit unit, bool isEnemy, int index, int firstRow) {
        unit.MaxHealth = Health;
        unit.Attack = Attack;
        // Fills row by row, from column 1. Own units take rows 1 to 3, as index 29 lands in row 1
        // + 29 / 12 = 3, and enemies take rows 6 to 15. Two rows between them stay empty at first.
        const Vec2 cell(index % Columns + 1, firstRow + index / Columns);
        const Vec2 position = corner + cell * Battlefield::gridEdge;
        level->ShowUnit(EntityDataUnit::Create(std::make_shared<BattlingUnit>(unit), isEnemy, position, *level),
                        EnemyType::Brick);
    };
    for (int i = 0; i < OwnUnits; ++i)
        show(Veteran(i % OwnKinds + 1), false, i, 1);
    for (int i = 0; i < Columns * EnemyRows; ++i)
        show(EnemyAt(i), true, i, 6);
}

std::vector<EntityUnitLogicBase*> HeavyBattle::Units() const {
    std::vector<EntityUnitLogicBase*> units = level->levelBattlingData.dicOurUnits.Snapshot();
    level->levelBattlingData.dicEnemyUnits.ForEach([&](EntityUnitLogicBase& enemy) { units.push_back(&enemy); });
    return units;
}

} // namespace Orbek
