#pragma once

#include "core/sound/EnumSound.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataSound.h"
#include "framework/sound/SoundManager.h"

#include <map>
#include <utility>
#include <vector>

namespace Orbek {

/// Notes every sound that the game asks for while it lives.
class SoundRecorder {
public:
    SoundRecorder() {
        GameEntry::Sound().requested.Connect(listening.Get(), [this](std::string_view assetName, int serialId) {
            sounds.push_back(SoundOf(assetName));
            latest[sounds.back()] = serialId;
        });
    }

    /// Those since the last call, oldest first.
    std::vector<EnumSound> Take() { return std::exchange(sounds, {}); }
    /// Whether the latest sound of that kind is still going.
    bool IsPlaying(EnumSound sound) const {
        return latest.contains(sound) && GameEntry::Sound().IsPlaying(latest.at(sound));
    }

private:
    static EnumSound SoundOf(std::string_view assetName) {
        const auto& table = GameEntry::Data().GetData<Data::DataSound>();
        for (int id = static_cast<int>(EnumSound::BGM); const auto* row = table.GetSoundDataBySoundId(id); ++id)
            if (row->AssetPath == assetName)
                return static_cast<EnumSound>(id);
        return EnumSound::None;
    }

    std::vector<EnumSound> sounds;
    std::map<EnumSound, int> latest;
    LifetimeSource listening;
};

} // namespace Orbek
