#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

namespace Orbek::Data {

using UIGroupData = DRUIGroup;

struct UIData : DRUIForm {
    std::string AssetPath;
    const DRUIGroup& UIGroupData;
};

/// The forms and the groups they open in.
class DataUI final : public DataBase {
public:
    const UIData* GetUIData(int id) const { return dicUIData.Find(id); }
    std::vector<const UIData*> GetAllUIData() const { return dicUIData.All(); }
    /// The groups that some form opens in, in the order of first mention.
    std::vector<const UIGroupData*> GetAllUIGroupData() const { return dicUIGroupData.All(); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<UIData> dicUIData;
    Records<UIGroupData> dicUIGroupData;
};

} // namespace Orbek::Data
