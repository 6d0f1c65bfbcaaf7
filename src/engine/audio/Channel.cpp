#include "engine/audio/Channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orbek {
namespace {

constexpr int RingSize = 6;
constexpr double SecondsPerBuffer = 0.2;

} // namespace

// When OpenAL has no source left, `source` stays 0 and every call on it is refused: the voice is simply not heard.
Channel::Channel() {
    alGenSources(1, &source);
}

Channel::Channel(const SoundBuffer& whole, double startSeconds) : Channel() {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(whole.Name()));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
}

Channel::Channel(SoundFile file, double startSeconds) : Channel() {
    stream = std::move(file);
    stream->Seek(startSeconds);
    ring = std::vector<SoundBuffer>(RingSize);
}

Channel::~Channel() {
    alDeleteSources(1, &source);
}

void Channel::Update(const ChannelMix& mix) {
    if (source == 0)
        return;
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    SetPan(mix.pan);
    if (stream)
        Refill(mix.loop);
    else
        alSourcei(source, AL_LOOPING, mix.loop);

    if (mix.paused)
        alSourcePause(source);
    else if (const int state = Query(AL_SOURCE_STATE); state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(source);
}

void Channel::Silence() {
    alSourcef(source, AL_GAIN, 0.0f);
}

void Channel::SetPan(float pan) {
    // A mono clip is placed on a half circle around the listener; a stereo clip's two sides are turned.
    const float angle = pan * std::numbers::pi_v<float> / 2;
    alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    constexpr float Speaker = std::numbers::pi_v<float> / 6;
    const float sides[] = {Speaker * std::min(1 - 2 * pan, 1.0f), Speaker * std::max(-1 - 2 * pan, -1.0f)};
    alSourcefv(source, AL_STEREO_ANGLES, sides);
}

void Channel::Refill(bool loop) {
    // A stream stops by itself when the game stalls for longer than it was filled ahead.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source, 1, &name);
    }
    if (ranDry)
        alSourceRewind(source);
    for (int queued = Query(AL_BUFFERS_QUEUED); queued < RingSize; ++queued) {
        std::vector<float> samples = stream->Read(SecondsPerBuffer);
        if (samples.empty() && loop) {
            stream->Seek(0.0);
            samples = stream->Read(SecondsPerBuffer);
        }
        if (samples.empty())
            return;
        SoundBuffer& buffer = ring[buffersQueued++ % RingSize];
        buffer.Fill(samples, *stream);
        const ALuint name = buffer.Name();
        alSourceQueueBuffers(source, 1, &name);
    }
}

int Channel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace Orbek
