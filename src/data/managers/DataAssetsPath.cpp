/*
 * Keeps the rows of the AssetsPath table from OnLoad to OnUnload and finds them by id. An id
 * without a row is an error here, not a null.
 */
#include "data/managers/DataAssetsPath.h"

#include "data/managers/DataTableExtension.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataAssetsPath::OnPreload() {
    LoadDataTable("AssetsPath");
}

void DataAssetsPath::OnLoad() {
    paths.AddAll(GetRows<DRAssetsPath>());
}

void DataAssetsPath::OnUnload() {
    paths.Clear();
}

// The reference points to a record held in `paths`, so don't keep it past OnUnload.
const DRAssetsPath& DataAssetsPath::GetDRAssetsPathByAssetsId(int assetId) const {
    if (const DRAssetsPath* row = paths.Find(assetId))
        return *row;
    throw std::runtime_error("Can not find assetId " + std::to_string(assetId) + " from data table AssetsPath");
}

} // namespace Orbek::Data
