/*
 * Keeps the rows of the one table PoolParam for lookup by id, with no joins or checks of its own.
 */
#include "data/managers/DataPoolParam.h"

#include "data/managers/DataTableExtension.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataPoolParam::OnPreload() {
    LoadDataTable("PoolParam");
}

void DataPoolParam::OnLoad() {
    dicPoolParam.AddAll(GetRows<DRPoolParam>());
}

void DataPoolParam::OnUnload() {
    dicPoolParam.Clear();
}

} // namespace Orbek::Data
