#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Channel.h"

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

namespace Orbek {

/// An open OpenAL device, with the clips that have been decoded for it. Its limiter keeps the sum from clipping.
class Mixer {
public:
    /// Null for the silent output, and when the device cannot be opened.
    static std::unique_ptr<Mixer> Open(AudioOutput output, int sampleRate);

    /// Null, after an error line, when the clip cannot be decoded.
    std::unique_ptr<Channel> OpenChannel(const AudioClip& clip, double startSeconds);
    /// Keeps an ended voice's channel a little longer. The device runs behind the ticks, and it needs a moment to ramp
    /// down a voice that was `cutOff` without a click.
    void Retire(std::unique_ptr<Channel> channel, bool cutOff);

    void Update();
    std::vector<float> TakeRecording();

private:
    struct Close {
        void operator()(ALCdevice* open) const;
        void operator()(ALCcontext* current) const;
    };
    struct RetiredChannel {
        std::unique_ptr<Channel> channel;
        int ticksLeft;
    };

    bool Start(AudioOutput output, int sampleRate);

    std::unique_ptr<ALCdevice, Close> device;
    std::unique_ptr<ALCcontext, Close> context;
    std::map<std::filesystem::path, SoundBuffer> decoded;
    std::vector<RetiredChannel> retired;
    /// 0 on a real device.
    int framesRecordedPerTick = 0;
    std::vector<float> recording;
};

} // namespace Orbek
