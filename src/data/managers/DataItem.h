#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

namespace Orbek::Data {

struct ItemGroupData : DRItemGroup {
    /// Null when the row names parameters that do not exist.
    const DRPoolParam* PoolParamData = nullptr;
};

struct ItemData : DRItem {
    std::string AssetPath;
    const struct ItemGroupData& ItemGroupData;
};

/// The item module's templates and groups.
class DataItem final : public DataBase {
public:
    const ItemData* GetItemData(int id) const { return items.Find(id); }
    /// The groups that some item belongs to, in the order of first mention.
    std::vector<const ItemGroupData*> GetAllItemGroupData() const { return groups.All(); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<ItemData> items;
    Records<ItemGroupData> groups;
};

} // namespace Orbek::Data
