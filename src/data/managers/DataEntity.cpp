/*
 * Joins each entity row with its asset path and its group into one record when the tables are
 * loaded.
 */
#include "data/managers/DataEntity.h"

#include "core/entities/EnumEntity.h"
#include "data/managers/DataTableExtension.h"
#include "data/managers/Joins.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataEntity::OnPreload() {
    LoadDataTable("Entity");
    LoadDataTable("EntityGroup");
}

void DataEntity::OnLoad() {
    for (const DREntity& row : GetRows<DREntity>()) {
        const auto& group = JoinPooledGroup<DREntityGroup>(dicEntityGroupData, row.EntityGroupId);
        // The record keeps a reference to the group, not a copy.
        dicEntityData.Add({row, AssetPathOf(row.AssetId), group});
    }
    dicEntityData.Require(AllEntities);
}

void DataEntity::OnUnload() {
    // Entities go first because they refer to the groups.
    dicEntityData.Clear();
    dicEntityGroupData.Clear();
}

} // namespace Orbek::Data
