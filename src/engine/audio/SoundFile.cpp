#include "engine/audio/SoundFile.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orbek {
namespace {

/// From the telephone's rate to the studio's. What is decoded at once, a second or two of it, stays within megabytes.
constexpr int MinSampleRate = 8'000;
constexpr int MaxSampleRate = 192'000;
/// The music, the longest, plays for 80 s.
constexpr double MaxSeconds = 600;

} // namespace

SoundFile::SoundFile(const std::filesystem::path& path) : file(sf_open(path.c_str(), SFM_READ, &info), sf_close) {
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels < 1 || info.channels > 2)
        throw std::runtime_error("not a complete mono or stereo sound");
    if (info.samplerate < MinSampleRate || info.samplerate > MaxSampleRate)
        throw std::runtime_error(fmt::format("{0} samples a second is not a rate in {1}..{2}", info.samplerate,
                                             MinSampleRate, MaxSampleRate));
    if (static_cast<double>(info.frames) / info.samplerate > MaxSeconds)
        throw std::runtime_error(fmt::format("a sound of more than {0} s", MaxSeconds));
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
