/*
 * Ties an OpenAL buffer name to an object's lifetime; creating, filling and deleting it all need a
 * current context.
 */
#include "engine/audio/SoundBuffer.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Orbek {

SoundBuffer::SoundBuffer() {
    alGenBuffers(1, &name);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &name);
}

void SoundBuffer::Fill(std::span<const float> samples, const SoundFile& format) {
    // The size is in bytes: 100 float samples are 400.
    alBufferData(name, format.IsStereo() ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

} // namespace Orbek
