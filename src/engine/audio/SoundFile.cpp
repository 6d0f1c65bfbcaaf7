#include "engine/audio/SoundFile.h"

#include <stdexcept>

namespace Orbek {

SoundFile::SoundFile(const std::filesystem::path& path) : file(sf_open(path.c_str(), SFM_READ, &info), sf_close) {
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2)
        throw std::runtime_error("not a complete mono or stereo sound");
}

void SoundFile::Seek(double seconds) {
    sf_seek(file.get(), static_cast<sf_count_t>(seconds * info.samplerate), SEEK_SET);
}

std::vector<float> SoundFile::Read(double seconds) {
    const auto frames = static_cast<sf_count_t>(seconds * info.samplerate);
    std::vector<float> samples(frames * info.channels);
    samples.resize(sf_readf_float(file.get(), samples.data(), frames) * info.channels);
    return samples;
}

} // namespace Orbek
