/*
 * Keeps the Function table's rows by id and, once they are added, requires one for each function
 * but None.
 */
#include "data/managers/DataFunction.h"

#include "data/managers/DataTableExtension.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataFunction::OnPreload() {
    LoadDataTable("Function");
}

void DataFunction::OnLoad() {
    functions.AddAll(GetRows<DRFunction>());
    functions.Require(AllFunctions());
}

void DataFunction::OnUnload() {
    functions.Clear();
}

} // namespace Orbek::Data
