/*
 * Joins each item row to its asset path and its group while loading, so that a lookup later hands
 * out one finished record.
 */
#include "data/managers/DataItem.h"

#include "data/managers/DataTableExtension.h"
#include "data/managers/Joins.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataItem::OnPreload() {
    LoadDataTable("Item");
    LoadDataTable("ItemGroup");
}

void DataItem::OnLoad() {
    for (const DRItem& row : GetRows<DRItem>()) {
        const auto& group = JoinPooledGroup<DRItemGroup>(groups, row.ItemGroupId);
        items.Add({row, AssetPathOf(row.AssetId), group});
    }
}

void DataItem::OnUnload() {
    // Items go first because each holds a reference to its group.
    items.Clear();
    groups.Clear();
}

} // namespace Orbek::Data
