#pragma once

#include "data/managers/DataTableExtension.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

// For the managers whose rows refer to other tables. They read the tables, which are all there before any manager
// loads, and throw when the row referred to does not exist.
namespace Orbek::Data {

inline const std::string& AssetPathOf(int assetId) {
    return DataTableExtension::GetReferredRow<DRAssetsPath>(assetId).AssetPath;
}

/// The shared record of row `id`, made when it is first mentioned.
template <class Row>
const Row& Join(Records<Row>& records, int id) {
    const Row* known = records.Find(id);
    return known ? *known : records.Add(DataTableExtension::GetReferredRow<Row>(id));
}

/// The same for a group that has pool parameters.
template <class Row, class Group>
const Group& JoinPooledGroup(Records<Group>& groups, int id) {
    if (const Group* known = groups.Find(id))
        return *known;
    const Row& row = DataTableExtension::GetReferredRow<Row>(id);
    return groups.Add({row, DataTableExtension::GetTable<DRPoolParam>().GetDataRow(row.PoolParamId)});
}

} // namespace Orbek::Data
