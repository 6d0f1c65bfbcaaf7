#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orbek {

class Mixer;

/// Names one playing of a clip. Ids are never reused, and whatever is asked of a voice that has ended does nothing.
enum class VoiceId : std::uint64_t { None = 0 };

/// How a voice sounds. All of it may be changed while the voice plays.
struct VoiceSettings {
    bool mute = false;
    bool loop = false;
    float volume = 1.0f;
    /// The playback rate: 2 is an octave higher and half as long.
    float pitch = 1.0f;
    /// From -1, left, to 1, right.
    float pan = 0.0f;
    /// How far `position` matters, from 0, not at all, to 1, where it decides loudness and pan.
    float spatialBlend = 0.0f;
    /// The distance from the listener, in world units, at which a fully spatial voice has faded to nothing.
    float maxDistance = 100.0f;
    /// How strongly a spatial voice's pitch follows its motion; 1 is as in air.
    float dopplerLevel = 1.0f;
    Vec2 position{0.0f};
};

/// Plays clips. Voices start, fade and end on the unscaled tick clock whatever the output, so a game plays out the same
/// with sound and without.
class Audio : public Service<Audio> {
public:
    static constexpr int SampleRate = 44100;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// Starts `startSeconds` into the clip.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings = {}, float startSeconds = 0.0f,
                 float fadeInSeconds = 0.0f);
    void Stop(VoiceId id, float fadeOutSeconds = 0.0f);
    void Pause(VoiceId id, float fadeOutSeconds = 0.0f);
    void Resume(VoiceId id, float fadeInSeconds = 0.0f);

    /// True until the voice has ended: also while it is paused or fading out.
    bool IsPlaying(VoiceId id) const;
    /// Null once the voice has ended. Change what you need at once: the pointer is not to be kept.
    VoiceSettings* Settings(VoiceId id);

    void SetListenerPosition(Vec2 position) { listener = position; }

    /// What the loopback output has mixed since the last call: left and right samples in turn, full scale being 1.
    std::vector<float> TakeRecording();

    void Update();

private:
    struct Voice;

    Voice* Find(VoiceId id);
    void Sound(Voice& voice);
    float CrowdGain(const Voice& voice) const;

    /// Null when the output is silent.
    std::unique_ptr<Mixer> mixer;
    std::vector<Voice> voices;
    std::uint64_t lastId = 0;
    Vec2 listener{0.0f};
};

} // namespace Orbek
