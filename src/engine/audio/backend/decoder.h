#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace Engine {

/// Reads the samples of one sound file, whose format is told by its bytes. Counts and places are per channel.
class Decoder {
public:
    /// Throws when the file cannot be read, is empty, or has more than two channels.
    explicit Decoder(const std::filesystem::path& file);

    std::int64_t SampleCount() const { return _sampleCount; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }

    void Seek(std::int64_t sample);
    /// The channels interleaved; fewer than asked for only at the end of the file.
    std::vector<float> Read(std::int64_t count);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    std::int64_t _sampleCount = 0;
    int _sampleRate = 0;
    int _channels = 0;
};

}  // namespace Engine
