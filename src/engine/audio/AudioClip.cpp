/*
 * Opens the sound just long enough to measure it, so an unreadable file already throws while
 * loading.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/platform/Assets.h"

namespace Orbek {

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& files) {
    const std::filesystem::path file = files.Locate();
    return std::make_shared<AudioClip>(AudioClip{file, SoundFile(file).Seconds()});
}

} // namespace Orbek
