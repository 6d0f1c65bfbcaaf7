/*
 * Owns one OpenAL buffer, which can be filled again with other samples.
 */
#pragma once

#include "engine/audio/SoundFile.h"

#include <span>

namespace Orbek {

/// Samples held by OpenAL.
class SoundBuffer {
public:
    SoundBuffer();
    ~SoundBuffer();
    // A copy would share the name, and both destructors would delete it.
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    void Fill(std::span<const float> samples, const SoundFile& format);
    unsigned Name() const { return name; }

private:
    unsigned name = 0;
};

} // namespace Orbek
