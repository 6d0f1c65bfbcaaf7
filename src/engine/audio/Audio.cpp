/*
 * Keeps the list of voices and moves them on by a fixed tick, sounding them through mixer channels
 * when there is a mixer. Play adds a voice, while Stop, Pause and Resume merely set its phase and
 * fade; Update does the rest. Playheads and fades are never read back from a channel, so voices
 * end at the same tick with or without a mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Orbek {
namespace {

/// In world units a second, a unit being about a metre.
constexpr float SpeedOfSound = 343.0f;
/// A spatial voice this far to one side of the listener is heard on that side only.
constexpr float FullPanDistance = 5.0f;
// At a pitch of 0 or less the playhead would stand still or run backwards, and the voice would
// never reach its end.
constexpr float MinPitch = 0.01f;
/// Between 0.5, which evens out copies that are out of step, and 1, which evens out copies that start together.
constexpr float CrowdDamping = 0.7f;

enum class Phase { Playing, Pausing, Stopping };

} // namespace

struct Audio::Voice {
    void FadeInto(Phase next, float seconds) {
        // Stopping is final: a later pause or resume cannot bring the voice back, but another stop
        // may still change the length of the fade.
        if (phase == Phase::Stopping && next != Phase::Stopping)
            return;
        phase = next;
        // The step starts from the present fade, not from the far end: a voice at 0.5 that stops
        // over 2 s loses 0.25 a second.
        const float target = phase == Phase::Playing ? 1.0f : 0.0f;
        if (seconds <= 0.0f)
            fade = target;
        else
            fadePerTick = (target - fade) * Time::TickSeconds / seconds;
    }

    // Until its fade reaches 0, a pausing voice is still heard and its playhead still moves.
    bool IsPaused() const { return phase == Phase::Pausing && fade == 0.0f; }
    bool IsStopped() const { return phase == Phase::Stopping && fade == 0.0f; }
    bool HasEnded() const { return IsStopped() || (!settings.loop && playhead >= clip->seconds); }
    bool IsHeard() const { return !settings.mute && settings.volume * fade > 0.0f; }
    float Pitch() const { return std::max(settings.pitch, MinPitch); }

    void Advance() {
        if (IsPaused())
            return;
        playhead += Time::TickSeconds * Pitch();
        // In a clip of 2 s, a playhead of 2.5 wraps to 0.5. Looping voices therefore end only by
        // being stopped.
        if (settings.loop)
            playhead = std::fmod(playhead, clip->seconds);
        // The exact comparison works because the clamp makes the fade land on precisely 0 or 1.
        if (fade != (phase == Phase::Playing ? 1.0f : 0.0f))
            fade = std::clamp(fade + fadePerTick, 0.0f, 1.0f);
    }

    /// To be called once a tick, because it measures the voice's speed.
    ChannelMix MixFor(Vec2 listener) {
        const Vec2 offset = settings.position - listener;
        const float distance = std::hypot(offset.x, offset.y);
        // The first tick has no earlier distance and so measures a speed of 0. The listener's own
        // motion counts as well.
        const float recedingSpeed = (distance - lastDistance.value_or(distance)) / Time::TickSeconds;
        lastDistance = distance;

        const float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
        // At 25 of 100 units nearness is 0.75, which a blend of 0.5 softens to a factor of 0.875.
        // The comparison also keeps a `maxDistance` of 0 from becoming a divisor.
        const float nearness = distance < settings.maxDistance ? 1.0f - distance / settings.maxDistance : 0.0f;
        // Fully spatial and receding at 34.3 units a second, a voice gets a stretch of 1.1 and its
        // pitch is divided by that.
        const float stretch = 1.0f + blend * settings.dopplerLevel * recedingSpeed / SpeedOfSound;
        return {.gain = IsHeard() ? settings.volume * fade * std::lerp(1.0f, nearness, blend) : 0.0f,
                .pitch = Pitch() / std::clamp(stretch, 0.5f, 2.0f),
                .pan = std::clamp(std::lerp(settings.pan, offset.x / FullPanDistance, blend), -1.0f, 1.0f),
                .loop = settings.loop,
                .paused = IsPaused()};
    }

    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    /// Seconds into the clip.
    double playhead;
    Phase phase = Phase::Playing;
    float fade = 0.0f;
    float fadePerTick = 0.0f;
    std::optional<float> lastDistance{};
    /// Opened at the end of the voice's first tick; it stays null if that fails.
    std::unique_ptr<Channel> channel{};
    bool started = false;
};

Audio::Audio(AudioOutput output) : mixer(Mixer::Open(output, SampleRate)) {}

// Voices are declared after the mixer and so are destroyed first, which frees their channels while
// the OpenAL context still exists.
Audio::~Audio() = default;

VoiceId Audio::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float startSeconds,
                    float fadeInSeconds) {
    if (!clip)
        return VoiceId::None;
    // A looping start wraps into the clip. Without a loop, a start past the end makes a voice that
    // has already ended; the next update drops it unheard.
    const float start = settings.loop ? std::fmod(startSeconds, clip->seconds) : startSeconds;
    voices.push_back({VoiceId{++lastId}, std::move(clip), settings, std::max(start, 0.0f)});
    voices.back().FadeInto(Phase::Playing, fadeInSeconds);
    return voices.back().id;
}

void Audio::Stop(VoiceId id, float fadeOutSeconds) {
    if (Voice* voice = Find(id))
        voice->FadeInto(Phase::Stopping, fadeOutSeconds);
}

void Audio::Pause(VoiceId id, float fadeOutSeconds) {
    if (Voice* voice = Find(id))
        voice->FadeInto(Phase::Pausing, fadeOutSeconds);
}

void Audio::Resume(VoiceId id, float fadeInSeconds) {
    if (Voice* voice = Find(id))
        voice->FadeInto(Phase::Playing, fadeInSeconds);
}

bool Audio::IsPlaying(VoiceId id) const {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice != voices.end() && !voice->HasEnded();
}

VoiceSettings* Audio::Settings(VoiceId id) {
    Voice* voice = Find(id);
    return voice ? &voice->settings : nullptr;
}

std::vector<float> Audio::TakeRecording() {
    return mixer ? mixer->TakeRecording() : std::vector<float>();
}

void Audio::Update() {
    if (mixer) {
        // Sounding comes before advancing, so that a new channel opens at the voice's start
        // position and not one tick into the clip.
        for (Voice& voice : voices)
            Sound(voice);
        mixer->Update();
    }
    for (Voice& voice : voices) {
        voice.Advance();
        // A voice that ran to its end is not cut off, as the device may still be playing its last
        // samples.
        if (voice.channel && voice.HasEnded())
            mixer->Retire(std::move(voice.channel), voice.IsStopped());
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
}

// An ended voice can stay in the list until the next update, but counts as gone here. The pointer
// leads into the vector, so adding or erasing voices invalidates it.
Audio::Voice* Audio::Find(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice != voices.end() && !voice->HasEnded() ? &*voice : nullptr;
}

void Audio::Sound(Voice& voice) {
    // The flag is set even if opening fails, so a broken clip is tried once and not every tick.
    if (!std::exchange(voice.started, true) && !voice.HasEnded())
        voice.channel = mixer->OpenChannel(*voice.clip, voice.playhead);
    if (!voice.channel)
        return;
    ChannelMix mix = voice.MixFor(listener);
    mix.gain *= CrowdGain(voice);
    voice.channel->Update(mix);
}

/// Copies of one clip share their loudness. Left to the limiter, a crowd's strikes would duck the music.
float Audio::CrowdGain(const Voice& voice) const {
    // Copies are recognised by the shared clip object, not by its file name.
    const auto others = std::ranges::count_if(
        voices, [&](const Voice& other) { return &other != &voice && other.clip == voice.clip && other.IsHeard(); });
    // Four audible copies each get about 0.38 of their gain, so in step they add up to about 1.5
    // times a single one.
    return std::pow(1.0f + static_cast<float>(others), -CrowdDamping);
}

} // namespace Orbek
