/*
 * Owns the OpenAL device and context and makes a channel for each voice that asks. Short clips are
 * decoded once into a buffer that their channels share, while longer ones stream from a file of
 * their own. Each update renders a tick of samples when in loopback, then counts down the retired
 * channels and frees those whose time is up.
 */
#include "engine/audio/Mixer.h"

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <utility>

namespace Orbek {
namespace {

/// Longer clips are streamed: decoding one at once would stall a tick.
constexpr float MaxDecodedSeconds = 4.0f;
constexpr int RetiredTicks = 15;

/// Without a sound card ALSA prints a page of complaints, which would bury our one warning.
ALCdevice* OpenDefaultDeviceQuietly() {
    // The redirection holds for the whole process, so the copy of the old stream must be put back
    // as soon as the device has been tried.
    const FileDescriptor console(dup(STDERR_FILENO));
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    dup2(nowhere.Get(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(console.Get(), STDERR_FILENO);
    return device;
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output, int sampleRate) {
    if (output == AudioOutput::Silent)
        return nullptr;
    auto mixer = std::make_unique<Mixer>();
    if (mixer->Start(output, sampleRate))
        return mixer;
    Log::Warning("There is no sound device; the game runs silently.");
    return nullptr;
}

bool Mixer::Start(AudioOutput output, int sampleRate) {
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (output == AudioOutput::Loopback) {
        device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
        attributes.insert(attributes.end(), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        framesRecordedPerTick = sampleRate / Time::TicksPerSecond;
    } else {
        device.reset(OpenDefaultDeviceQuietly());
    }
    if (!device)
        return false;
    // OpenAL reads name and value pairs up to a 0, so this has to follow the loopback's additions.
    attributes.push_back(0);
    context.reset(alcCreateContext(device.get(), attributes.data()));
    return context && alcMakeContextCurrent(context.get());
}

std::unique_ptr<Channel> Mixer::OpenChannel(const AudioClip& clip, double startSeconds) {
    try {
        if (clip.seconds > MaxDecodedSeconds)
            return std::make_unique<Channel>(SoundFile(clip.file), startSeconds);
        // The file is opened before the map is touched, so one that cannot be opened leaves no
        // empty entry to be found next time.
        if (!decoded.contains(clip.file)) {
            SoundFile file(clip.file);
            decoded[clip.file].Fill(file.ReadAll(), file);
        }
        // Entries are never erased and a map does not move them, so the buffer outlives the
        // channel.
        return std::make_unique<Channel>(decoded.at(clip.file), startSeconds);
    } catch (const std::exception& error) {
        Log::Error("Cannot play '{}': {}", clip.file.string(), error.what());
        return nullptr;
    }
}

void Mixer::Retire(std::unique_ptr<Channel> channel, bool cutOff) {
    if (cutOff)
        channel->Silence();
    retired.push_back({std::move(channel), RetiredTicks});
}

void Mixer::Update() {
    if (framesRecordedPerTick > 0) {
        const size_t start = recording.size();
        // Two samples a frame: 735 frames would add 1470 floats.
        recording.resize(start + 2 * framesRecordedPerTick);
        alcRenderSamplesSOFT(device.get(), &recording[start], framesRecordedPerTick);
    }
    for (RetiredChannel& entry : retired)
        --entry.ticksLeft;
    std::erase_if(retired, [](const RetiredChannel& entry) { return entry.ticksLeft == 0; });
}

std::vector<float> Mixer::TakeRecording() {
    return std::exchange(recording, {});
}

void Mixer::Close::operator()(ALCdevice* open) const {
    alcCloseDevice(open);
}

// Buffers and retired channels are declared after the context and are destroyed before it, while
// it can still free them. It must no longer be current when it is destroyed itself.
void Mixer::Close::operator()(ALCcontext* current) const {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(current);
}

} // namespace Orbek
