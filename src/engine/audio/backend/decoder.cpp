#include "engine/audio/backend/decoder.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

namespace Engine {
namespace {

constexpr int kTailSeconds = 2;

}  // namespace

Decoder::Decoder(const std::filesystem::path& file) : _file(nullptr, sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(file.c_str(), SFM_READ, &info));
    if (!_file)
        throw std::runtime_error(fmt::format("Cannot read the sound {}: {}", file.string(), sf_strerror(nullptr)));
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2) {
        throw std::runtime_error(fmt::format("{} holds no whole sound in mono or stereo", file.string()));
    }
    _sampleCount = info.frames;
    _sampleRate = info.samplerate;
    _channels = info.channels;
}

void Decoder::Seek(std::int64_t sample) {
    // A seek into the last page of an Ogg file lands beside its mark, so the end is reached by reading up to it.
    const std::int64_t landing = std::clamp<std::int64_t>(_sampleCount - kTailSeconds * _sampleRate, 0, sample);
    sf_seek(_file.get(), landing, SEEK_SET);
    Read(sample - landing);
}

std::vector<float> Decoder::Read(std::int64_t count) {
    std::vector<float> samples(static_cast<std::size_t>(count * _channels));
    samples.resize(static_cast<std::size_t>(sf_readf_float(_file.get(), samples.data(), count) * _channels));
    return samples;
}

}  // namespace Engine
