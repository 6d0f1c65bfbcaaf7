/*
 * Builds each sound with its path, group and play parameters joined in, then checks the groups
 * that those joins gathered. A group that no sound names is never gathered, so the check does not
 * count it.
 */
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
    RequireSwitchedGroups();
}

void DataSound::RequireSwitchedGroups() const {
    std::vector<std::string_view> names;
    for (const SoundGroupData& group : dicSoundGroupData)
        names.push_back(group.Name);
    // The names are views into the group records, which must stay unchanged while this runs.
    const std::optional<SoundGroupFault> fault = SoundGroupsFault(names);
    if (!fault)
        return;
    // The names were gathered in record order, so the index also picks the group out of All(). An
    // index past the end marks a fault of the table as a whole.
    if (fault->group < names.size())
        throw dicSoundGroupData.Damaged(*dicSoundGroupData.All().at(fault->group), fault->what);
    throw std::runtime_error(fmt::format("The table SoundGroup is damaged: {}.", fault->what));
}

void DataSound::OnUnload() {
    // Sounds refer to the other two sets, so they are cleared first.
    dicSoundData.Clear();
    dicSoundGroupData.Clear();
    dicSoundPlayParamData.Clear();
}

} // namespace Orbek::Data
