#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

namespace Orbek::Data {

struct EntityGroupData : DREntityGroup {
    /// Null when the row names parameters that do not exist.
    const DRPoolParam* PoolParamData = nullptr;
};

/// A row of the entity table. The spawn record of one entity is `Orbek::EntityData`.
struct EntityData : DREntity {
    std::string AssetPath;
    const struct EntityGroupData& EntityGroupData;
};

/// The entities and the groups they are shown in.
class DataEntity final : public DataBase {
public:
    const EntityData* GetEntityData(int id) const { return dicEntityData.Find(id); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<EntityData> dicEntityData;
    Records<EntityGroupData> dicEntityGroupData;
};

} // namespace Orbek::Data
