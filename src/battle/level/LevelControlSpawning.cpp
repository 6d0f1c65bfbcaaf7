/*
 * Brings the units of both sides onto the battlefield and clears the enemies off it. Each create
 * method builds a BattlingUnit from its table row, wraps it in a record and passes it to ShowUnit,
 * which asks the loader for the entity. Until that entity is shown its serial id waits in
 * arrivals; then the join callback moves it to its side. Whoever clears a side must therefore deal
 * with both the arrivals and the units that have joined.
 */
#include "battle/level/LevelControl.h"

#include "battle/units/BattlingUnit.h"
#include "battle/units/EntityDataUnit.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "core/events/BattleEvents.h"
#include "core/startup/GameEntry.h"
#include "data/balance/NumericalValueUtility.h"
#include "data/managers/DataUnit.h"
#include "data/profile/DataPlayer.h"
#include "engine/platform/Log.h"

namespace Orbek {
std::optional<int> LevelControl::CreateOurUnit(int unitId, bool isResurrection) {
    auto unit = BuildOurUnit(unitId);
    if (!unit || !IsRunning())
        return std::nullopt;

    auto record = EntityDataUnit::Create(std::move(unit), false, OurEntryPoint(), *this);
    if (isResurrection) {
        // The protection is what the card's effect makes of a base of 0. Without the card a
        // default Effect is used.
        const Effect protection = levelBattlingData.cardEffect.ValueOr(EnumEffectType::Resurrection, {});
        record->SetResurrection(BattlingUnit::CalculateValue(0, protection));
    }
    // Nothing is counted before the entity has been asked for, so an unknown fighter changes
    // neither the army's number nor the statistics.
    const std::optional<int> serialId = ShowUnit(std::move(record), EnemyType::Brick);
    if (!serialId)
        return std::nullopt;

    GameEntry::Event().Fire<ChangeOurUnitNumEventArgs>(this, +1);
    if (auto* statistics = StatisticsOf(unitId))
        ++statistics->my_unit_total_num;
    return serialId;
}

std::optional<int> LevelControl::CreateEnemyUnit(int unitId, Vec2 startPos, EnemyType enemyType) {
    const Data::EnemyData* row = dataUnit.GetEnemyData(unitId);
    if (!row)
        Log::Error("Can not find enemy '{0}' in data table.", unitId);
    if (!row || !IsRunning())
        return std::nullopt;

    auto unit = std::make_shared<BattlingUnit>(*row);
    // Scaling is applied to the new unit; the table row is const and keeps its base values for the
    // next one.
    unit->Attack = ScaleForLevel(unit->Attack, unit->IsBoss);
    unit->MaxHealth = ScaleForLevel(unit->MaxHealth, unit->IsBoss);
    return ShowUnit(EntityDataUnit::Create(std::move(unit), true, startPos, *this), enemyType);
}

// Raises one bought attribute for a kind of unit. The value is the new total, not a step: after
// 1.5, a call with 1.2 or 1.5 again is ignored, and one with 2 replaces 1.5.
void LevelControl::UpdateBattlingEffect(int unitId, AttrUpgradeType attr, float value) {
    const EnumEffectType* key = BattlingUnit::attrUpgradeType2EffectType.Find(attr);
    if (!key)
        return;

    EffectDictionary& bought = levelBattlingData.battlingEffect[unitId];
    Effect* last = bought.Find(*key);
    if (last && value <= last->value)
        return;
    // The exchange stores the new value and hands back the one it replaces. A first purchase has
    // none and counts from 1, the factor that changes nothing.
    const float oldValue = last ? std::exchange(last->value, value) : 1;
    if (!last)
        bought.Add(*key, {value, EnumEffectCalculateType::Multi});

    // Units already on the field are given both values, so that they can go from the old one to
    // the new. Other kinds are skipped.
    levelBattlingData.dicOurUnits.ForEach([&](EntityUnitLogicBase& unit) {
        if (unit.UnitData().UnitId == unitId)
            unit.ChangeBattlingEffectValue(*key, oldValue, value);
    });
}

std::shared_ptr<BattlingUnit> LevelControl::BuildOurUnit(int unitId) const {
    const Data::UnitData* row = dataUnit.GetUnitData(unitId);
    if (!row) {
        Log::Error("Can not find unit '{0}' in data table.", unitId);
        return nullptr;
    }
    const LevelBattlingData& run = levelBattlingData;
    auto unit = std::make_shared<BattlingUnit>(*row);
    // The four bonus sources are handed over by address, so they point into levelBattlingData. The
    // last two are null for a kind that has no upgrades or has had nothing bought.
    unit->SetIncreaseData(
        {&run.workshopEffect, &run.cardEffect, run.unitUpgradeEffect.Find(unitId), run.battlingEffect.Find(unitId)});
    return unit;
}

// Serves attack and health alike. Only the boss event tells a boss from its troops, and only the
// troops' strength there also depends on the main-line level. A level type that is not listed
// leaves the value as it is.
float LevelControl::ScaleForLevel(float value, bool isBoss) const {
    using namespace NumericalValueUtility;
    const LevelInitData& level = levelInitData;
    const int tier = level.currentSpecialLevelTier;
    switch (level.currentLevelType) {
    case LevelType::MainLine:
        return MainLineEnemyDifficulty(value, level.currentMainLineEpisode, level.currentMainLineEpisodeLevel);
    case LevelType::Dungeon:
        return DungeonEventEnemyDifficulty(value, tier);
    case LevelType::Boss:
        if (isBoss)
            return BossEventBossDifficulty(value, tier, level.currentSpecialLevel);
        return BossEventEnemyDifficulty(value, level.currentSpecialLevelMainLineLevel, tier, level.currentSpecialLevel);
    }
    return value;
}

std::optional<int> LevelControl::ShowUnit(std::unique_ptr<EntityDataUnit> record, EnemyType enemyType) {
    // Read now because the record is moved into the loader further down.
    const bool isEnemy = record->IsEnemy;
    // From the Unit or Enemy table.
    const int entityId = record->UnitData->EntityId;
    const EntityLogicType* logic = EntityDataUnit::Unit2EntityLogic.Find(entityId);
    if (!logic) {
        Log::Error("Entity '{0}' is not a fighter.", entityId);
        return std::nullopt;
    }
    // Captures by value, since it may run after ShowUnit has returned. The cast relies on
    // Unit2EntityLogic naming only logic types derived from EntityUnitLogicBase.
    const auto join = [this, isEnemy, enemyType](EntityLogic& entity) {
        std::erase_if(arrivals, [&](const Arrival& arrival) { return arrival.serialId == entity.Id(); });
        Side(isEnemy).Add(static_cast<EntityUnitLogicBase&>(entity));
        if (enemyType == EnemyType::Enemy)
            levelBattlingData.dungeonEnemyIdList.push_back(entity.Id());
    };
    const int serialId = entityLoader.ShowEntity(entityId, *logic, join, std::move(record));
    // The id is known only once ShowEntity returns, so this relies on join running later: an
    // arrival noted after its own join would not be erased by it.
    arrivals.push_back({serialId, isEnemy});
    return serialId;
}

void LevelControl::CancelArrivals(bool isEnemy) {
    for (const Arrival& arrival : arrivals)
        if (arrival.isEnemy == isEnemy)
            entityLoader.HideEntity(arrival.serialId);
    // Erased in one sweep after the loop, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(arrivals, [=](const Arrival& arrival) { return arrival.isEnemy == isEnemy; });
}

/// Nothing is counted and nothing follows.
void LevelControl::RemoveAllEnemies() {
    // Arrivals go first, so that no enemy still being loaded joins the emptied side afterwards.
    CancelArrivals(true);
    // The snapshot keeps the enemies reachable after the side is cleared; they are hidden only
    // when the side no longer lists them.
    const auto enemies = levelBattlingData.dicEnemyUnits.Snapshot();
    levelBattlingData.dicEnemyUnits.Clear();
    for (const EntityUnitLogicBase* enemy : enemies)
        entityLoader.HideEntity(enemy);
}

Data::LevelOurUnitNumData* LevelControl::StatisticsOf(int unitId) const {
    return dataPlayer.LevelOurUnitNumDataDic.Find(static_cast<EnumUnit>(unitId));
}

} // namespace Orbek
