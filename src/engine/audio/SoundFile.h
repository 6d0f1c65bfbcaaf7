#pragma once

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace Orbek {

/// Decodes a mono or stereo sound file, from start to end or a piece at a time.
class SoundFile {
public:
    /// Throws when the file is missing, empty or not a sound.
    explicit SoundFile(const std::filesystem::path& path);

    bool IsStereo() const { return info.channels == 2; }
    int SampleRate() const { return info.samplerate; }
    float Seconds() const { return static_cast<float>(info.frames) / static_cast<float>(info.samplerate); }

    void Seek(double seconds);
    /// The next samples, channels in turn; fewer than asked for, or none, at the end of the file.
    std::vector<float> Read(double seconds);
    std::vector<float> ReadAll() { return Read(Seconds() + 1.0); }

private:
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

} // namespace Orbek
