#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/AssetRows.h"

namespace Orbek::Data {

using SoundGroupData = DRSoundGroup;
using SoundPlayParamData = DRSoundPlayParam;

struct SoundData : DRSound {
    std::string AssetPath;
    const DRSoundGroup& SoundGroupData;
    const SoundPlayParamData& SoundPlayParam;
};

/// The sounds with their groups and play parameters.
class DataSound final : public DataBase {
public:
    const SoundData* GetSoundDataBySoundId(int soundId) const { return dicSoundData.Find(soundId); }
    /// The groups that some sound plays in, in the order of first mention.
    std::vector<const SoundGroupData*> GetAllSoundGroupData() const { return dicSoundGroupData.All(); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;
    /// Each group of a name, and one for each name that the settings' switches set.
    void RequireSwitchedGroups() const;

    Records<SoundData> dicSoundData;
    Records<SoundGroupData> dicSoundGroupData;
    Records<SoundPlayParamData> dicSoundPlayParamData;
};

} // namespace Orbek::Data
