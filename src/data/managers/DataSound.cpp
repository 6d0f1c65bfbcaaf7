#include "data/managers/DataSound.h"

#include "core/sound/EnumSound.h"
#include "data/managers/DataTableExtension.h"
#include "data/managers/Joins.h"

namespace Orbek::Data {

using namespace DataTableExtension;

void DataSound::OnPreload() {
    LoadDataTable("Sound");
    LoadDataTable("SoundGroup");
    LoadDataTable("SoundPlayParam");
}

void DataSound::OnLoad() {
    for (const DRSound& row : GetRows<DRSound>()) {
        const auto& group = Join(dicSoundGroupData, row.SoundGroupId);
        const auto& playParam = Join(dicSoundPlayParamData, row.SoundPlayParamId);
        dicSoundData.Add({row, AssetPathOf(row.AssetId), group, playParam});
    }
    dicSoundData.Require(AllSounds);
}

void DataSound::OnUnload() {
    dicSoundData.Clear();
    dicSoundGroupData.Clear();
    dicSoundPlayParamData.Clear();
}

} // namespace Orbek::Data
