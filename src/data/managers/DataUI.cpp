#include "data/managers/DataUI.h"

#include "data/managers/DataTableExtension.h"
#include "data/managers/Joins.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataUI::OnPreload() {
    LoadDataTable("UIForm");
    LoadDataTable("UIGroup");
}

void DataUI::OnLoad() {
    for (const DRUIForm& row : GetRows<DRUIForm>()) {
        const auto& group = Join(groups, row.UIGroupId);
        forms.Add({row, AssetPathOf(row.AssetId), group});
    }
}

void DataUI::OnUnload() {
    forms.Clear();
    groups.Clear();
}

} // namespace Orbek::Data
