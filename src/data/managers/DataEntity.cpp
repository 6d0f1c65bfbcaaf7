#include "data/managers/DataEntity.h"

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
        const auto& group = JoinPooledGroup<DREntityGroup>(groups, row.EntityGroupId);
        entities.Add({row, AssetPathOf(row.AssetId), group});
    }
}

void DataEntity::OnUnload() {
    entities.Clear();
    groups.Clear();
}

} // namespace Orbek::Data
