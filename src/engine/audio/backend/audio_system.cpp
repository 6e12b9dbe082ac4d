/*
 * Drives the playing sources through each frame, with a sound card, a loopback or neither. The
 * input phase drops sources that have ended and advances the rest; the end of the frame gives them
 * voices and current settings. A source started during a frame is thus first sounded at its end
 * and first advanced in the next.
 */
#include "engine/audio/backend/audio_system.h"

#include <algorithm>

#include "engine/audio/loopback.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Engine {

AudioSystem::AudioSystem() {
    if (!Device::IsDetachedFromDesktop()) {
        _card = SoundCard::OpenSystem();
        if (!_card) Log::Warning("No sound device can be opened: the game plays without sound");
    }
    _phases += Runtime::Current().On(Phase::Input, [this] { BeginFrame(); });
    _phases += Runtime::Current().On(Phase::EndOfFrame, [this] { SoundSources(); });
}

void AudioSystem::AddSource(AudioSource& source) {
    // Listed twice, a source would advance twice a frame.
    if (std::ranges::find(_sources, &source, &Ref<AudioSource>::Get) == _sources.end()) _sources.emplace_back(source);
}

void AudioSystem::AddListener(AudioListener& listener) {
    // A listener enabled again moves to the back, where the current one is taken from.
    std::erase_if(_listeners, [&](const AudioListener* other) { return other == &listener; });
    _listeners.emplace_back(listener);
}

void AudioSystem::StartLoopback() {
    // Voices made for the old card are released before it; the sources keep their places and get
    // new voices later.
    for (AudioSource* source : _sources) {
        if (source) source->_playback.voice.reset();
    }
    _card.reset();
    _card = SoundCard::OpenLoopback(AudioLoopback::kSampleRate);
    // Set before the throw, so that `BeginFrame` never mixes on a missing card.
    _isLoopback = _card != nullptr;
    if (!_card) throw std::runtime_error("Audio: the loopback output is not available");
}

void AudioSystem::BeginFrame() {
    if (_isLoopback) {
        // Takes in what a test has changed between two frames.
        SoundSources();
        const int count = RoundToInt(Time::RealDelta() * AudioLoopback::kSampleRate);
        _card->Mix(static_cast<std::size_t>(count), _loopbackSamples);
    }
    // Ended sources go first, as the loop below does not check for null.
    std::erase_if(_sources, [](const AudioSource* source) { return !source || !source->IsPlaying(); });
    for (AudioSource* source : _sources) source->Advance(Time::RealDelta());
}

void AudioSystem::SoundSources() {
    if (!_card) return;
    const Vec3 listener = ListenerPosition();
    for (AudioSource* source : _sources) {
        if (source && source->IsPlaying()) source->Sound(*_card, listener);
    }
}

Vec3 AudioSystem::ListenerPosition() {
    std::erase_if(_listeners, [](const AudioListener* listener) { return !listener || !listener->IsRunning(); });
    return _listeners.empty() ? Vec3() : _listeners.back()->Owner().Position();
}

}  // namespace Engine
