#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

namespace Orbek::Data {

using PoolParamData = DRPoolParam;

/// The object-pool parameters of entity and item groups.
class DataPoolParam final : public DataBase {
public:
    const PoolParamData* GetPoolParamData(int id) const { return dicPoolParam.Find(id); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<PoolParamData> dicPoolParam;
};

} // namespace Orbek::Data
