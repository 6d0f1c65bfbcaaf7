/*
 * Keeps every scene row together with its asset path, resolved once at load.
 */
#include "data/managers/DataScene.h"

#include "data/managers/DataTableExtension.h"
#include "data/managers/Joins.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataScene::OnPreload() {
    LoadDataTable("Scene");
}

void DataScene::OnLoad() {
    for (const DRScene& row : GetRows<DRScene>())
        dicSceneData.Add({row, AssetPathOf(row.AssetId)});
    // The load fails here if the game's own scene has no row.
    dicSceneData.Require(std::array{GameSceneId});
}

void DataScene::OnUnload() {
    dicSceneData.Clear();
}

} // namespace Orbek::Data
