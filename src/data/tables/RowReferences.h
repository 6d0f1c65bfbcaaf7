#pragma once

#include "data/tables/AssetRows.h"
#include "data/tables/GameRows.h"

#include <type_traits>

/// The rows of other tables that a row names. The bake reports each one that is missing, with its line, and the game's
/// load refuses a table that names one, so that no screen or battle looks for a row that is not there.
namespace Orbek::RowReferences {

/// Names the table of a reference.
template <class Row>
inline constexpr std::type_identity<Row> In{};

/// Calls `refer(In<Table>, id)` for each row of `Table` that `row` names; `refer` gives false when there is no such
/// row. Throws `std::invalid_argument` when a text that names rows does not read, which is the row's own fault.
void ForEach(const auto&, auto&&) {}

void ForEach(const DREntity& row, auto&& refer) {
    refer(In<DRAssetsPath>, row.AssetId);
    refer(In<DREntityGroup>, row.EntityGroupId);
}

void ForEach(const DREntityGroup& row, auto&& refer) {
    refer(In<DRPoolParam>, row.PoolParamId);
}

void ForEach(const DRItem& row, auto&& refer) {
    refer(In<DRAssetsPath>, row.AssetId);
    refer(In<DRItemGroup>, row.ItemGroupId);
}

void ForEach(const DRItemGroup& row, auto&& refer) {
    refer(In<DRPoolParam>, row.PoolParamId);
}

void ForEach(const DRScene& row, auto&& refer) {
    refer(In<DRAssetsPath>, row.AssetId);
}

void ForEach(const DRSound& row, auto&& refer) {
    refer(In<DRAssetsPath>, row.AssetId);
    refer(In<DRSoundGroup>, row.SoundGroupId);
    refer(In<DRSoundPlayParam>, row.SoundPlayParamId);
}

void ForEach(const DRUIForm& row, auto&& refer) {
    refer(In<DRAssetsPath>, row.AssetId);
    refer(In<DRUIGroup>, row.UIGroupId);
}

/// A fighter that can not be shown never arrives, so a dungeon that counted it waits for ever, and a shot that can not
/// be shown never lands.
template <class Fighter>
void ForEachOfFighter(const Fighter& row, auto&& refer) {
    refer(In<DREntity>, row.EntityId);
    if (Shoots(row))
        refer(In<DREntity>, row.BallisticEntityId);
    // 0 for none.
    for (const int sound : {row.FireSoundId, row.HitSoundID})
        if (sound != 0)
            refer(In<DRSound>, sound);
}

void ForEach(const DRUnit& row, auto&& refer) {
    ForEachOfFighter(row, refer);
}

void ForEach(const DREnemy& row, auto&& refer) {
    ForEachOfFighter(row, refer);
}

/// A battle draws its enemies from these lists.
void ForEach(const DREpisode& row, auto&& refer) {
    for (const int enemy : row.EnermyIds)
        refer(In<DREnemy>, enemy);
}

void ForEach(const DRDungeonEvent& row, auto&& refer) {
    for (const int enemy : row.EnermyIds)
        refer(In<DREnemy>, enemy);
}

void ForEach(const DRCard& row, auto&& refer) {
    // Only the first gap: a card may claim far more levels than there are rows.
    for (int level = 2; level <= row.Level; ++level)
        if (!refer(In<DRCardLevel>, level))
            break;
    if (const std::optional<std::vector<int>> units = TriggerUnits(row))
        for (const int unit : *units)
            refer(In<DRUnit>, unit);
}

void ForEach(const DRResearch& row, auto&& refer) {
    refer(In<DRUnit>, row.UnitId);
}

void ForEach(const DRWorkshopGroup& row, auto&& refer) {
    for (const int attribute : row.WorkshopIds)
        refer(In<DRWorkshop>, attribute);
    // -1 for none.
    if (row.NeedGroup != -1)
        refer(In<DRWorkshopGroup>, row.NeedGroup);
}

} // namespace Orbek::RowReferences
