#pragma once

#include "core/sound/EnumSound.h"

#include <optional>
#include <string_view>

namespace Orbek {
class EntityLogic;
}

/// The one way the game plays sounds and music: by their rows in the Sound table.
namespace Orbek::SoundExtension {

/// Returns the serial id to give to `StopSound`. 0 (`None`) plays nothing; so does an unknown id, with a warning.
/// A spatial sound follows `bindingEntity` until that is hidden.
std::optional<int> PlaySound(int soundId, const EntityLogic* bindingEntity = nullptr);
std::optional<int> PlaySound(EnumSound sound, const EntityLogic* bindingEntity = nullptr);
/// Does nothing when the sound has ended.
void StopSound(int serialId);

/// Stops the music that is playing first. `None` changes nothing.
std::optional<int> PlayMusic(EnumSound music);
void StopMusic();

/// Sets a group's volume, from 0 to 1, and saves it in the settings.
void SetVolume(std::string_view soundGroupName, float volume);
/// As the settings have it; 1 until it has been set.
float GetVolume(std::string_view soundGroupName);

} // namespace Orbek::SoundExtension
