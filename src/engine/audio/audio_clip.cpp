/*
 * Opens sound files just far enough to know their length and rate, and shares shipped clips by key
 * for as long as someone holds them.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/backend/decoder.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"

namespace Engine {
namespace {

// In seconds. A clip of exactly 10 s is not streamed, one of 10.5 s is.
constexpr float kLongestHeldWhole = 10;

struct ShippedClips {
    std::map<std::string, std::weak_ptr<const AudioClip>> byKey;
};

}  // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    const Decoder decoder(_file);
    _sampleCount = decoder.SampleCount();
    _sampleRate = decoder.SampleRate();
}

AudioClipPointer AudioClip::Load(std::string_view key) {
    // A weak entry keeps no clip alive; if loading throws, it stays empty and the next call tries
    // again.
    auto& known = PerRun<ShippedClips>().byKey[std::string(key)];
    if (AudioClipPointer clip = known.lock()) return clip;
    const std::shared_ptr<AudioClip> clip(new AudioClip(Content::PathOf(key, ".ogg")));
    clip->_streamed = clip->Length() > kLongestHeldWhole;
    known = clip;
    return clip;
}

AudioClipPointer AudioClip::LoadFile(const std::filesystem::path& file, bool streamed) {
    const std::shared_ptr<AudioClip> clip(new AudioClip(file));
    clip->_streamed = streamed;
    return clip;
}

}  // namespace Engine
