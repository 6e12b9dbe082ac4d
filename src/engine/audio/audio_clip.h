#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip;
using AudioClipPointer = std::shared_ptr<const AudioClip>;

/// A sound file in mono or stereo: Ogg Vorbis, WAV or MP3. Loading reads only its length and needs no sound card; the
/// samples are decoded when it is first heard.
class AudioClip {
public:
    /// A shipped clip: "sound/effects/base_click" is content/sound/effects/base_click.ogg. Long ones are streamed.
    /// Both throw, naming the file, when it is missing or holds no sound.
    static AudioClipPointer Load(std::string_view key);
    static AudioClipPointer LoadFile(const std::filesystem::path& file, bool streamed);

    /// The file's name without its extension.
    std::string Name() const { return _file.stem().string(); }
    const std::filesystem::path& File() const { return _file; }
    /// Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(_sampleCount) / _sampleRate); }
    /// Of one channel.
    std::int64_t SampleCount() const { return _sampleCount; }
    int SampleRate() const { return _sampleRate; }
    /// Decoded bit by bit while it plays, and never held whole.
    bool IsStreamed() const { return _streamed; }

private:
    explicit AudioClip(std::filesystem::path file);

    std::filesystem::path _file;
    std::int64_t _sampleCount = 0;
    int _sampleRate = 0;
    bool _streamed = false;
};

}  // namespace Engine
