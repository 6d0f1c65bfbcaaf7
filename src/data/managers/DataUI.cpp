/*
 * Joins each form to its path and group, then checks the depths of the groups gathered on the way.
 * A group is present only if some form names it, so the forms must be read first.
 */
#include "data/managers/DataUI.h"

#include "core/forms/EnumUIForm.h"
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
        const auto& group = Join(dicUIGroupData, row.UIGroupId);
        dicUIData.Add({row, AssetPathOf(row.AssetId), group});
    }
    dicUIData.Require(AllUIForms);
    // Each group is judged against the full list, so this waits until the last form has added its
    // group.
    const std::vector<const UIGroupData*> groups = dicUIGroupData.All();
    for (const UIGroupData* group : groups)
        if (const std::optional<std::string> fault = UIGroupDepthFault(*group, groups))
            throw dicUIGroupData.Damaged(*group, *fault);
}

void DataUI::OnUnload() {
    // Forms refer to their groups and so are cleared before them.
    dicUIData.Clear();
    dicUIGroupData.Clear();
}

} // namespace Orbek::Data
