#include "HeavyBattle.h"

#include "battle/level/LevelControl.h"
#include "battle/level/LevelManager.h"
#include "battle/level/ProcedureLevel.h"
#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/events/BattleEvents.h"
#include "core/forms/UGuiForm.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataUnit.h"
#include "data/profile/DataPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Orbek {
namespace {

constexpr int Columns = 12;
constexpr int EnemyRows = 10;
constexpr int OwnKinds = 5;
constexpr int OwnUnits = 30;
constexpr Vec2 FieldSize{7.8f, 10.2f};
constexpr float Immortal = 1e9f;

EngineOptions Options(const TempDirectory& folder) {
    folder.Write("settings.json", R"({"Agreement": true})");
    EngineOptions options = Game::ShippedOptions();
    options.dataDirectory = folder.Path();
    options.virtualStart = ParseDateTime("2026-03-10T12:00:00");
    return options;
}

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
    const int kind = index % 4 == 0 || index % 4 == 3 ? 1 : 3 + index % 7;
    return BattlingUnit(*GameEntry::Data().GetData<Data::DataUnit>().GetEnemyData(kind));
}

} // namespace

HeavyBattle::HeavyBattle(int copies) : game(Options(folder)) {
    if (!game.WaitUntil([this] { return (level = ProcedureLevel::CurrentLevelControl()) != nullptr; }))
        throw PlaytestError("The game did not reach the level scene.");
    for (auto& [step, done] : GameEntry::Data().GetData<Data::DataPlayer>().userData.GuideInfo)
        done = true;
    game.Wait(0.5);
    if (UGuiForm* page = UIExtension::GetUIForm(EnumUIForm::UIBattlePrepareForm))
        page->Close();
    GameEntry::Event().Fire<LoadLevelEventArgs>(this, LevelType::MainLine, 1, 1, 1);
    UIExtension::OpenUIForm(EnumUIForm::UIBattlingForm, UIBattlingParam::Create(false, LevelType::MainLine, 1, 1, 1));
    game.Wait(0.1);
    for (int kind = 2; kind <= OwnKinds; ++kind)
        GameEntry::Event().Fire<ChooseUnitCellEventArgs>(this, kind);
    game.Wait(0.1);

    ClearField(copies);
    level->levelBattlingData.gameSpeedBonusNum = 1;
    for (int copy = 0; copy < copies; ++copy)
        Deploy(bounds.min + Vec2(FieldSize.x * static_cast<float>(copy), 0));
    game.Wait(3);
}

void HeavyBattle::ClearField(int copies) {
    for (const EntityUnitLogicBase* unit : Units())
        level->HideEntity(unit->Id());
    const Vec2 half = FieldSize * Vec2(copies, 1) / 2.0f;
    bounds = {-half, half};
    Scene::FindComponent<LevelManager>()->ChangeLevelEdge(bounds);
    Camera& camera = *Camera::Main();
    camera.orthographicSize *= half.x / camera.View().max.x;
}

void HeavyBattle::Deploy(Vec2 corner) {
    const auto show = [&](BattlingUnit unit, bool isEnemy, int index, int firstRow) {
        unit.MaxHealth = Immortal;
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
