#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

namespace Orbek::Data {

struct SceneData : DRScene {
    std::string AssetPath;
};

/// The scenes and the procedure that each starts.
class DataScene final : public DataBase {
public:
    /// The scene of the screens and the battlefield.
    static constexpr int GameSceneId = 2;

    const SceneData* GetSceneData(int id) const { return dicSceneData.Find(id); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<SceneData> dicSceneData;
};

} // namespace Orbek::Data
