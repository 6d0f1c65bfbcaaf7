#pragma once

#include "data/managers/DataAssetsPath.h"
#include "data/managers/DataPoolParam.h"
#include "data/managers/DataTableExtension.h"

// For the managers whose rows refer to other tables. Each throws when the row referred to does not exist.
namespace Orbek::Data {

inline const std::string& AssetPathOf(int assetId) {
    return GameEntry::Data().GetData<DataAssetsPath>().GetDRAssetsPathByAssetsId(assetId).AssetPath;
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
    return groups.Add({row, GameEntry::Data().GetData<DataPoolParam>().GetPoolParamData(row.PoolParamId)});
}

} // namespace Orbek::Data
