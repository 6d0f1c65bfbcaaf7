#pragma once

#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundFile.h"

#include <optional>

namespace Orbek {

/// What a channel sounds like during one tick.
struct ChannelMix {
    float gain;
    float pitch;
    float pan;
    bool loop;
    bool paused;
};

/// An OpenAL source that plays one clip, starting with its first `Update`.
class Channel {
public:
    /// Plays a buffer that outlives the channel.
    Channel(const SoundBuffer& whole, double startSeconds);
    /// Decodes the file while it plays, about a second ahead.
    Channel(SoundFile file, double startSeconds);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void Update(const ChannelMix& mix);
    void Silence();

private:
    Channel();
    void SetPan(float pan);
    void Refill(bool loop);
    int Query(int property) const;

    unsigned source = 0;
    std::optional<SoundFile> stream;
    /// The stream's buffers, used in turn.
    std::vector<SoundBuffer> ring;
    size_t buffersQueued = 0;
};

} // namespace Orbek
