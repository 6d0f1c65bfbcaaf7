#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

namespace Orbek::Data {

/// The asset paths that scenes, forms, entities, items and sounds name by id.
class DataAssetsPath final : public DataBase {
public:
    /// Throws when there is no such row.
    const DRAssetsPath& GetDRAssetsPathByAssetsId(int assetId) const;

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<DRAssetsPath> paths;
};

} // namespace Orbek::Data
