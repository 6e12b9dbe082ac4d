#include "engine/audio/backend/sound_card.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/base/math.h"

namespace Engine {
namespace {

/// A stream holds two seconds ahead, which carries the music over a long frame.
constexpr int kChunksPerSecond = 4;
constexpr std::size_t kChunksAhead = 8;
/// A stream that starts inside the clip is queued from a little earlier and told where to begin, as a whole clip is.
/// So the card fades it in as it does a whole clip, in place of a click, and its resampler hears what came before.
constexpr std::int64_t kStreamLeadIn = 256;
/// Where OpenAL takes a pair of speakers to stand.
constexpr float kSpeakerAngle = 30 * kDegToRad;

}  // namespace

SampleBuffer::SampleBuffer(const std::vector<float>& samples, const Decoder& format)
    : _sampleCount(static_cast<std::int64_t>(samples.size()) / format.Channels()) {
    alGenBuffers(1, &_id);
    alBufferData(_id, format.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), format.SampleRate());
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &_id);
}

std::unique_ptr<SoundCard> SoundCard::OpenSystem() {
    return Start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback(int sampleRate) {
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
}

std::unique_ptr<SoundCard> SoundCard::Start(ALCdevice* device, std::vector<int> attributes) {
    if (!device) return nullptr;
    // The limiter keeps the many sounds of a crash from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Sources work out their own loudness.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<SoundCard>(new SoundCard(device, context));
}

SoundCard::~SoundCard() {
    _wholeClips.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void SoundCard::Mix(std::size_t count, std::vector<float>& samples) {
    const std::size_t start = samples.size();
    samples.resize(start + 2 * count);
    alcRenderSamplesSOFT(_device, samples.data() + start, static_cast<ALCsizei>(count));
}

const SampleBuffer& SoundCard::WholeClip(const AudioClipPointer& clip) {
    if (const auto found = _wholeClips.find(clip); found != _wholeClips.end()) return found->second;
    std::erase_if(_wholeClips, [](const auto& entry) { return entry.first.expired(); });
    Decoder decoder(clip->File());
    return _wholeClips.try_emplace(clip, decoder.Read(decoder.SampleCount()), decoder).first->second;
}

Voice::Voice(SoundCard& card, AudioClipPointer clip, std::int64_t firstSample) : _clip(std::move(clip)) {
    if (_clip->IsStreamed()) {
        _leadIn = std::min(firstSample, kStreamLeadIn);
        _queueStart = firstSample - _leadIn;
        _stream.emplace(_clip->File()).Seek(_queueStart);
        alGenSources(1, &_source);
    } else {
        const unsigned buffer = card.WholeClip(_clip).Id();
        alGenSources(1, &_source);
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(firstSample));
    }
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
}

void Voice::Update(const Settings& settings) {
    // The card had no voice to spare.
    if (_source == 0) return;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    const float angle = settings.pan * kSpeakerAngle;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));

    if (_stream) {
        // Read before the refill: a stream that runs dry in between must not replay the chunks it has used.
        const bool isNew = IsInState(AL_INITIAL);
        const bool idle = !IsInState(AL_PLAYING);
        Refill(settings.loop);
        if (_queue.empty()) return;
        if (isNew) alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(_leadIn));
        if (idle) alSourcePlay(_source);
    } else {
        alSourcei(_source, AL_LOOPING, settings.loop);
        if (IsInState(AL_INITIAL)) alSourcePlay(_source);
    }
}

std::optional<std::int64_t> Voice::Position() const {
    ALint offset = 0;
    alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
    if (!IsInState(AL_PLAYING)) return std::nullopt;
    return (_queueStart + offset) % _clip->SampleCount();
}

bool Voice::IsInState(int state) const {
    ALint current = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &current);
    return current == state;
}

void Voice::Refill(bool loop) {
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _queueStart += _queue.front().SampleCount();
        _queue.pop_front();
    }

    const int chunk = _stream->SampleRate() / kChunksPerSecond;
    while (_queue.size() < kChunksAhead) {
        std::vector<float> samples = _stream->Read(chunk);
        if (samples.empty() && loop) {
            _stream->Seek(0);
            samples = _stream->Read(chunk);
        }
        if (samples.empty()) return;
        const ALuint buffer = _queue.emplace_back(samples, *_stream).Id();
        alSourceQueueBuffers(_source, 1, &buffer);
    }
}

}  // namespace Engine
