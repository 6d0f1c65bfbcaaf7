/*
 * Turns a sound's row in the data table into a call of the sound manager and hands back the serial
 * id it gives. The enum overload and PlayMusic both end in the int overload, so lookup and warning
 * sit in one place. PlayMusic and StopMusic share one remembered serial id, which keeps music to
 * one track at a time. Volumes go to the sound group and, under a key made from its name, to the
 * settings.
 */
#include "core/sound/SoundExtension.h"

#include "core/startup/GameEntry.h"
#include "data/managers/DataSound.h"
#include "engine/platform/Log.h"
#include "framework/config/SettingStore.h"
#include "framework/entities/EntityLogic.h"
#include "framework/sound/SoundManager.h"

namespace Orbek::SoundExtension {
namespace {

// Not cleared when a track ends by itself; stopping such an id later does nothing.
std::optional<int> s_MusicSerialId;

// A group named "Music" gives "Setting.MusicVolume". Changing the pattern would orphan the volumes
// already saved.
std::string VolumeKey(std::string_view soundGroupName) {
    return fmt::format("Setting.{0}Volume", soundGroupName);
}

PlaySoundParams ToPlayParams(const Data::SoundPlayParamData& row) {
    return {.voice = {.mute = row.Mute,
                      .loop = row.Loop,
                      .volume = row.Volume,
                      .pitch = row.Pitch,
                      .pan = row.PanStereo,
                      .spatialBlend = row.SpatialBlend,
                      .maxDistance = row.MaxDistance,
                      .dopplerLevel = row.DopplerLevel},
            .startSeconds = row.Time,
            .fadeInSeconds = row.FadeInSeconds,
            .priority = row.Priority};
}

} // namespace

std::optional<int> PlaySound(int soundId, const EntityLogic* bindingEntity) {
    if (soundId == static_cast<int>(EnumSound::None))
        return std::nullopt;
    const Data::SoundData* sound = GameEntry::Data().GetData<Data::DataSound>().GetSoundDataBySoundId(soundId);
    if (!sound) {
        Log::Warning("Can not load sound '{0}' from data table.", soundId);
        return std::nullopt;
    }
    PlaySoundParams params = ToPlayParams(sound->SoundPlayParam);
    if (bindingEntity)
        params.source = {bindingEntity->GetNode(), bindingEntity->WhileShown()};
    return GameEntry::Sound().PlaySound(sound->AssetPath, sound->SoundGroupData.Name, params);
}

std::optional<int> PlaySound(EnumSound sound, const EntityLogic* bindingEntity) {
    return PlaySound(static_cast<int>(sound), bindingEntity);
}

void StopSound(int serialId) {
    GameEntry::Sound().StopSound(serialId);
}

std::optional<int> PlayMusic(EnumSound music) {
    if (music == EnumSound::None)
        return std::nullopt;
    // Comes before the new track is looked up, so an id without a row leaves silence and an empty
    // serial id.
    StopMusic();
    s_MusicSerialId = PlaySound(music);
    return s_MusicSerialId;
}

void StopMusic() {
    // The exchange empties the id as it reads it, so a second call finds nothing to stop.
    if (const auto playing = std::exchange(s_MusicSerialId, std::nullopt))
        StopSound(*playing);
}

void SetVolume(std::string_view soundGroupName, float volume) {
    if (soundGroupName.empty()) {
        Log::Warning("Sound group is invalid.");
        return;
    }
    // Returning here also keeps a key for an unknown group out of the settings.
    if (!GameEntry::Sound().HasSoundGroup(soundGroupName)) {
        Log::Warning("Sound group '{0}' is invalid.", soundGroupName);
        return;
    }
    GameEntry::Sound().SetGroupVolume(soundGroupName, volume);
    GameEntry::Setting().SetFloat(VolumeKey(soundGroupName), volume);
    GameEntry::Setting().Save();
}

float GetVolume(std::string_view soundGroupName) {
    return GameEntry::Setting().GetFloat(VolumeKey(soundGroupName), 1.0f);
}

} // namespace Orbek::SoundExtension
