/*
 * Plays music through SoundExtension and checks two things: a new piece ends the one before it,
 * and a group's volume reaches a voice that is already playing and outlasts a restart. The second
 * test reads the loudness from the audio engine's own voices, not from the setting.
 */
#include "core/sound/SoundExtension.h"
#include "framework/config/SettingStore.h"
#include "framework/sound/SoundManager.h"
#include "support/GameTest.h"

namespace Orbek {
namespace {

using SoundExtensionTest = GameTest;

/// Of the one voice that loops; -1 when there is none.
float MusicVolume() {
    // Ids are probed from 1 to 99, so a looping voice with a higher id reads as none.
    for (std::uint64_t id = 1; id < 100; ++id)
        if (const VoiceSettings* voice = Audio::Get().Settings(VoiceId{id}); voice && voice->loop)
            return voice->volume;
    return -1;
}

TEST_F(SoundExtensionTest, OneMusicPlaysAtATimeAndNoneLeavesItAlone) {
    Start();
    const int first = SoundExtension::PlayMusic(EnumSound::BGM).value();
    const int second = SoundExtension::PlayMusic(EnumSound::BGM).value();
    EXPECT_FALSE(SoundExtension::PlayMusic(EnumSound::None));
    EXPECT_FALSE(GameEntry::Sound().IsPlaying(first));
    EXPECT_TRUE(GameEntry::Sound().IsPlaying(second));
    SoundExtension::StopMusic();
    EXPECT_FALSE(GameEntry::Sound().IsPlaying(second));
}

TEST_F(SoundExtensionTest, AGroupsVolumeIsHeardAtOnceAndSurvivesARestart) {
    Start();
    SoundExtension::PlayMusic(EnumSound::BGM);
    const float full = MusicVolume();
    SoundExtension::SetVolume("Music", 0.25f);
    // No setting is kept for this name, as the last check shows.
    SoundExtension::SetVolume("Choir", 0.5f);
    EXPECT_FLOAT_EQ(MusicVolume(), full / 4);

    Restart();
    SoundExtension::PlayMusic(EnumSound::BGM);
    EXPECT_FLOAT_EQ(MusicVolume(), full / 4);
    EXPECT_FALSE(GameEntry::Setting().HasKey("Setting.ChoirVolume"));
}

} // namespace
} // namespace Orbek
