#include "battle/units/EntityDataUnit.h"

#include "battle/units/EntityBrick.h"
#include "battle/units/EntityUnitArcher.h"
#include "battle/units/EntityUnitBlade.h"
#include "battle/units/EntityUnitHealer.h"
#include "battle/units/EntityUnitPendulum.h"
#include "battle/units/EntityUnitWarrior.h"

namespace Orbek {
namespace {

constexpr auto Warrior = EntityLogicType::Of<EntityUnitWarrior>();
constexpr auto Archer = EntityLogicType::Of<EntityUnitArcher>();
constexpr auto Healer = EntityLogicType::Of<EntityUnitHealer>();
constexpr auto Blade = EntityLogicType::Of<EntityUnitBlade>();
constexpr auto Pendulum = EntityLogicType::Of<EntityUnitPendulum>();
constexpr auto Brick = EntityLogicType::Of<EntityBrick>();

} // namespace

const OrderedMap<int, EntityLogicType> EntityDataUnit::Unit2EntityLogic{
    {100001, Warrior}, {100002, Archer},   {100003, Blade},    {100004, Archer}, {100005, Healer},   {110001, Brick},
    {110002, Brick},   {110003, Warrior},  {110004, Archer},   {110005, Archer}, {110006, Pendulum}, {110007, Archer},
    {110008, Archer},  {110009, Pendulum}, {120001, Warrior},  {120002, Archer}, {120003, Archer},   {120004, Blade},
    {120005, Archer},  {120006, Archer},   {120007, Pendulum},
};

std::unique_ptr<EntityDataUnit> EntityDataUnit::Create(std::shared_ptr<BattlingUnit> unitData, bool isEnemy,
                                                       Vec2 position, Orbek::LevelControl& levelControl) {
    auto record = std::make_unique<EntityDataUnit>();
    record->UnitData = std::move(unitData);
    record->IsEnemy = isEnemy;
    record->Position = position;
    record->LevelControl = &levelControl;
    return record;
}

void EntityDataUnit::SetResurrection(float unrivaledTime) {
    IsResurrection = true;
    UnrivaledTime = unrivaledTime;
}

} // namespace Orbek
