#include "data/managers/DataUnit.h"

#include "data/managers/DataTableExtension.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataUnit::OnPreload() {
    LoadDataTable("Unit");
    LoadDataTable("Enemy");
}

void DataUnit::OnLoad() {
    units.AddAll(GetRows<DRUnit>());
    enemies.AddAll(GetRows<DREnemy>());
}

void DataUnit::OnUnload() {
    units.Clear();
    enemies.Clear();
}

} // namespace Orbek::Data
