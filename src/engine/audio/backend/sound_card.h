#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/backend/decoder.h"

namespace Engine {

/// Decoded samples in the sound card's keeping.
class SampleBuffer {
public:
    SampleBuffer(const std::vector<float>& samples, const Decoder& format);
    SampleBuffer(const SampleBuffer&) = delete;
    ~SampleBuffer();

    unsigned Id() const { return _id; }
    std::int64_t SampleCount() const { return _sampleCount; }

private:
    unsigned _id = 0;
    std::int64_t _sampleCount;
};

/// The OpenAL device that voices play on. There is one at a time, and it outlives its voices.
class SoundCard {
public:
    /// The system's default output, or null when there is none.
    static std::unique_ptr<SoundCard> OpenSystem();
    /// A stereo output that mixes only when `Mix` asks.
    static std::unique_ptr<SoundCard> OpenLoopback(int sampleRate);
    SoundCard(const SoundCard&) = delete;
    ~SoundCard();

    /// Appends the next `count` pairs of samples of a loopback output.
    void Mix(std::size_t count, std::vector<float>& samples);
    /// Decoded once, and kept for as long as the clip is.
    const SampleBuffer& WholeClip(const AudioClipPointer& clip);

private:
    SoundCard(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    static std::unique_ptr<SoundCard> Start(ALCdevice* device, std::vector<int> attributes);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::weak_ptr<const AudioClip>, SampleBuffer, std::owner_less<>> _wholeClips;
};

/// One clip sounding on the card, from a given sample until the voice is destroyed or the clip ends.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        /// From -1, left, to 1. Stereo clips are not panned.
        float pan = 0;
        bool loop = false;
    };

    /// Throws when the clip's file cannot be read.
    Voice(SoundCard& card, AudioClipPointer clip, std::int64_t firstSample);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Once a frame. The first call starts the sound.
    void Update(const Settings& settings);
    /// The sample that the card has reached, while it plays.
    std::optional<std::int64_t> Position() const;

private:
    bool IsInState(int state) const;
    void Refill(bool loop);

    AudioClipPointer _clip;
    unsigned _source = 0;
    std::optional<Decoder> _stream;
    std::deque<SampleBuffer> _queue;
    /// The place in the clip of the queue's first sample.
    std::int64_t _queueStart = 0;
    /// How far into the queue a stream starts.
    std::int64_t _leadIn = 0;
};

}  // namespace Engine
