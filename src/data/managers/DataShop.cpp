/*
 * Loads the shop's rows, then checks that the expected ones exist before testing the contents of
 * each for faults.
 */
#include "data/managers/DataShop.h"

#include "data/managers/DataTableExtension.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataShop::OnPreload() {
    LoadDataTable("Shop");
}

void DataShop::OnLoad() {
    rows.AddAll(GetRows<DRShop>());
    rows.Require(AllShopRows());
    rows.RefuseDamaged(ShopFault);
}

void DataShop::OnUnload() {
    rows.Clear();
}

} // namespace Orbek::Data
