/*
 * Plays generated tones and shipped sounds through the mixer and measures what comes out. With
 * loopback output, Listen advances the current Audio by whole ticks and takes the recording made
 * since it was last taken, split into left and right; Peak, Hertz and LargestStep then turn a side
 * into numbers. An Audio must therefore exist before Listen is called. Voice lifetimes are checked
 * without sound as well, and the case of a missing device runs in a process of its own.
 */
#include "engine/audio/Audio.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/scene/Time.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Orbek {
namespace {

// A whole number of waves fits in each second, so a tone of whole seconds ends where it begins and
// its loop has no step of its own.
constexpr int ToneHertz = 441;

/// What was heard on one side.
struct Side {
    // The furthest distance from zero in either direction. There must be at least one sample.
    float Peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

    // Counts the upward crossings of zero, one for each wave, and divides by the recorded time.
    // Over one second, one crossing more or less shifts the result by 1 Hz.
    float Hertz() const {
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(rises) * Audio::SampleRate / static_cast<float>(samples.size());
    }

    /// A click shows as a step between two samples that is far larger than the wave's own.
    float LargestStep() const {
        float step = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }

    std::vector<float> samples;
};

struct Heard {
    Side left, right;
};

// Rounds the time to whole ticks. With 0 seconds it only collects what earlier Update calls have
// recorded.
Heard Listen(float seconds) {
    for (long tick = std::lround(seconds * Time::TicksPerSecond); tick > 0; --tick)
        Audio::Get().Update();
    Heard heard;
    const std::vector<float> recording = Audio::Get().TakeRecording();
    // The recording alternates left and right samples.
    for (size_t i = 0; i < recording.size(); ++i)
        (i % 2 == 0 ? heard.left : heard.right).samples.push_back(recording[i]);
    return heard;
}

class AudioTest : public testing::Test {
protected:
    /// A steady tone in an AU file, whose header is six big-endian words.
    std::shared_ptr<AudioClip> Tone(int seconds, int channels = 1) {
        std::string bytes = ".snd";
        const auto append = [&](int value, int size) {
            // Writes the highest byte first: a size of 2 shifts by 8, then by 0.
            while (size-- > 0)
                bytes += static_cast<char>(value >> 8 * size);
        };
        const int frames = seconds * Audio::SampleRate;
        // The header's own length, the number of sample bytes at two per sample, the encoding for
        // 16-bit samples, the rate and the channels.
        for (const int word : {24, frames * channels * 2, 3, Audio::SampleRate, channels})
            append(word, 4);
        for (int i = 0; i < frames * channels; ++i) {
            // All channels of a frame get the same value, so a stereo tone is equally loud on both
            // sides.
            const int frame = i / channels;
            append(static_cast<int>(8000 * std::sin(2 * std::numbers::pi * ToneHertz * frame / Audio::SampleRate)), 2);
        }
        const auto file = folder.Write(fmt::format("tone{}x{}.au", seconds, channels), bytes);
        return std::make_shared<AudioClip>(AudioClip{file, static_cast<float>(seconds)});
    }

    static std::shared_ptr<AudioClip> Shipped(const std::string& name) {
        return Assets::Require<AudioClip>("Assets/GameMain/Sounds/" + name + ".ogg");
    }

    TempDirectory folder;
    Assets assets{Files::ExecutableDirectory()};
};

TEST_F(AudioTest, AVoiceEndsOnTheSameTickWithSoundAndWithout) {
    for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Loopback}) {
        Audio audio(output);
        // Starting at 0.49, the clip has 0.51 seconds left, which double pitch plays in 0.255. It
        // is still there after 0.25 seconds and gone one tick later.
        const VoiceId fast = audio.Play(Tone(1), {.pitch = 2}, 0.49f);
        const VoiceId paused = audio.Play(Tone(1));
        const VoiceId looping = audio.Play(Tone(1), {.loop = true});
        audio.Pause(paused);
        Listen(0.25f);
        EXPECT_TRUE(audio.IsPlaying(fast));
        audio.Update();
        EXPECT_FALSE(audio.IsPlaying(fast));
        EXPECT_EQ(audio.Settings(fast), nullptr);

        // The paused voice must not use up its one second during this time.
        Listen(2);
        audio.Resume(paused);
        audio.Stop(looping, 0.5f);
        // Resuming does not call off a stop that is already fading: the voice still ends after the
        // 0.5 seconds.
        audio.Resume(looping);
        Listen(0.45f);
        EXPECT_TRUE(audio.IsPlaying(looping));
        Listen(0.1f);
        EXPECT_FALSE(audio.IsPlaying(looping));
        EXPECT_TRUE(audio.IsPlaying(paused));
        // Brings the resumed voice to 1.05 seconds of playing, just past its end.
        Listen(0.5f);
        EXPECT_FALSE(audio.IsPlaying(paused));
    }
}

TEST_F(AudioTest, SettingsDecideLoudnessAndSide) {
    // The share of the plain tone's level that each side gets, counted up to 1.
    const struct {
        // Loudness falls in a straight line to maxDistance, so a distance of 4 out of 10 leaves
        // 0.6. Beyond it nothing is left of the spatial part, and a blend of 0.5 keeps the other
        // half. Without any blend the position does not matter.
        const char* name;
        VoiceSettings settings;
        float left, right;
    } cases[] = {
        {"muted", {.mute = true}, 0, 0},
        {"half volume", {.volume = 0.5f}, 0.5f, 0.5f},
        {"left", {.pan = -1}, 1, 0},
        {"right", {.pan = 1}, 0, 1},
        {"far but flat", {.maxDistance = 10, .position = {50, 0}}, 1, 1},
        {"part of the way out", {.spatialBlend = 1, .maxDistance = 10, .position = {0, 4}}, 0.6f, 0.6f},
        {"out of earshot", {.spatialBlend = 1, .maxDistance = 10, .position = {0, 11}}, 0, 0},
        {"half blended", {.spatialBlend = 0.5f, .maxDistance = 10, .position = {0, 11}}, 0.5f, 0.5f},
        {"placed to the right", {.spatialBlend = 1, .position = {6, 0}}, 0, 1},
    };
    for (const int channels : {1, 2}) {
        const auto tone = Tone(1, channels);
        const auto hear = [&](const VoiceSettings& settings) {
            // A new Audio for each case keeps earlier voices out of the recording.
            Audio audio(AudioOutput::Loopback);
            audio.Play(tone, settings);
            return Listen(0.1f);
        };
        const float plain = hear({}).left.Peak();
        ASSERT_GT(plain, 0.1f);
        for (const auto& [name, settings, left, right] : cases) {
            const Heard heard = hear(settings);
            // A panned side may come out louder than the plain tone. Capping the ratio at 1 leaves
            // only the loss to compare.
            EXPECT_NEAR(std::min(heard.left.Peak() / plain, 1.0f), left, 0.05f) << name << channels;
            EXPECT_NEAR(std::min(heard.right.Peak() / plain, 1.0f), right, 0.05f) << name << channels;
        }
    }
}

TEST_F(AudioTest, PitchAndMotionBendTheTone) {
    Audio audio(AudioOutput::Loopback);
    const VoiceId voice = audio.Play(Tone(1), {.loop = true, .pitch = 1.5f, .spatialBlend = 1, .maxDistance = 1000});
    EXPECT_NEAR(Listen(1).left.Hertz(), ToneHertz * 1.5f, 5);

    for (int tick = 0; tick < Time::TicksPerSecond; ++tick) {
        // The position alone is moved, and the mixer has to derive the speed from it. Leaving at
        // half the speed of sound divides the pitch by 1.5, which takes 661.5 Hz back to 441. The
        // large maxDistance keeps the voice audible on the way.
        audio.Settings(voice)->position.y += 343.0f / 2 * Time::TickSeconds;
        audio.Update();
    }
    EXPECT_NEAR(Listen(0).left.Hertz(), ToneHertz, 5) << "leaving at half the speed of sound";
}

TEST_F(AudioTest, FadesPausesAndStopsAreHeardAndDoNotClick) {
    Audio audio(AudioOutput::Loopback);
    const VoiceId voice = audio.Play(Tone(1), {.loop = true}, 0, 1);
    // The fade-in lasts one second, so the loudest point of its first half is the end, at half the
    // full level.
    const float halfway = Listen(0.5f).left.Peak();
    const Side full = Listen(1).left;
    EXPECT_NEAR(halfway, full.Peak() / 2, 0.01f);

    audio.Pause(voice, 0.1f);
    // This recording still holds the fade-out and is dropped; the next one must be silent.
    Listen(0.2f);
    EXPECT_LT(Listen(0.2f).left.Peak(), 1e-4f);
    audio.Resume(voice, 0.1f);
    EXPECT_NEAR(Listen(0.3f).left.Peak(), full.Peak(), 0.01f);

    // This tick is still in the buffer when the next Listen collects it, so the recording includes
    // the join between the tone and its stop, where a click would be.
    audio.Update();
    audio.Stop(voice);
    EXPECT_LT(Listen(0.1f).left.LargestStep(), full.LargestStep() * 1.5f);
    EXPECT_LT(Listen(0.1f).left.Peak(), 1e-4f);
}

TEST_F(AudioTest, AStreamedClipLoopsWithoutAGapOrElseEnds) {
    Audio audio(AudioOutput::Loopback);
    // Playback starts at 4 of 5 seconds, so the seam comes after one second: past the half second
    // that sets the normal step, and within the three that follow.
    const VoiceId voice = audio.Play(Tone(5, 2), {.loop = true}, 4);
    const float step = Listen(0.5f).left.LargestStep();
    const Side overTheSeam = Listen(3).left;
    // One wave lost or gained over three seconds shifts this by a third of a hertz, so the
    // tolerance allows for one but not for two.
    EXPECT_NEAR(overTheSeam.Hertz(), ToneHertz, 0.5f);
    EXPECT_LT(overTheSeam.LargestStep(), step * 1.1f);

    // The voice is 2.5 seconds into the clip here, so without looping it ends within the next 2.6.
    audio.Settings(voice)->loop = false;
    Listen(2.6f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_LT(Listen(0.5f).left.Peak(), 1e-4f);
}

TEST_F(AudioTest, ThirtyUnitsStrikingOverTheMusicDoNotClip) {
    Audio audio(AudioOutput::Loopback);
    audio.Play(Shipped("BGM"), {.loop = true}, 70);
    for (const char* name : {"attack_2", "attack_6", "Enemy_death", "Boss_1", "Inferno_2"}) {
        for (int unit = 0; unit < 30; ++unit)
            audio.Play(Shipped(name));
    }
    const float peak = Listen(1).left.Peak();
    // The lower bound keeps silence, or a mix turned down too far, from passing.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

TEST_F(AudioTest, TheMusicIsLongAndItsSeamIsNoLouderThanItsNotes) {
    Audio audio(AudioOutput::Loopback);
    const auto music = Shipped("BGM");
    EXPECT_GE(music->seconds, 60);
    audio.Play(music, {.loop = true}, music->seconds - 2);
    // Stops 0.05 seconds short of the seam, so that the next 0.1 seconds contain it. The music
    // before it sets how large a step may be.
    const Side before = Listen(1.95f).left;
    EXPECT_LT(Listen(0.1f).left.LargestStep(), before.LargestStep());
    EXPECT_GT(Listen(0.5f).left.Peak(), before.Peak() / 4);
}

TEST_F(AudioTest, WithoutADeviceThereIsOneWarningAndVoicesStillRun) {
    // OpenAL reads its list of drivers once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process of the death test. The threadsafe style starts the program afresh,
    // so the variable is set before OpenAL first looks for its drivers.
    const auto playWithoutDrivers = [&] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        const LogCapture log;
        Audio audio(AudioOutput::Device);
        const VoiceId voice = audio.Play(Shipped("button"));
        const bool started = audio.IsPlaying(voice);
        Listen(1);
        // _Exit runs no destructors, so the folder has to be removed by hand.
        std::filesystem::remove_all(folder.Path());
        // The code is 0 only if the voice started and ended within the second, with exactly one
        // warning and no error.
        std::_Exit(started && !audio.IsPlaying(voice) && log.warnings.size() == 1 && log.errors.empty() ? 0 : 1);
    };
    EXPECT_EXIT(playWithoutDrivers(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Orbek
