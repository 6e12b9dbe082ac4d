#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/backend/sound_card.h"
#include "engine/runtime.h"

namespace Engine {

/// Moves the playing sources along at the start of each frame, and hands their settings to the sound card, if there
/// is one, at its end. So a sound never starts before its caller has finished setting it up.
class AudioSystem {
public:
    AudioSystem();

    void AddSource(AudioSource& source);
    void AddListener(AudioListener& listener);

    void StartLoopback();
    std::vector<float> TakeLoopbackSamples() { return std::exchange(_loopbackSamples, {}); }

private:
    void BeginFrame();
    void SoundSources();
    Vec3 ListenerPosition();

    std::unique_ptr<SoundCard> _card;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<AudioListener>> _listeners;
    bool _isLoopback = false;
    std::vector<float> _loopbackSamples;
    Subscriptions _phases;
};

}  // namespace Engine
