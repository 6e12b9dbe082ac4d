#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "world/audio/audio_clips_storage.h"

namespace Quarn::Physics {
class RoverBlackBox;
}

namespace Quarn::Audio {

enum class EngineStatus { TurnOn, FadeTurnOff, TurnOff };

/// The rover's engine as four loops: the throttle mixes those under load with the coasting ones, and the engine speed
/// sets their pitch and mixes the low ones with the high.
class EngineAudioController : public Engine::Component {
public:
    static constexpr float EngineShutDownTime = 1;
    static constexpr float SmoothToTargetRpmTime = 0.2f;

    void Initialize(const AudioClipsStorage& storage) { _layers = storage.EngineLayers; }
    bool IsEngineMute() const { return _isEngineMute; }
    void SetIsEngineMute(bool isMute);

    void StartEngine();
    /// A smooth stop lets the engine run down first.
    void StopEngine(bool smooth);

    void BindToRover();
    void SetupAllSources();
    void SetupAudioSource(EngineClipType type);
    void StopAllAudioSources();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SmoothRpm(float seconds);

    std::array<EngineLayer, 4> _layers;
    std::array<Engine::Ref<Engine::AudioSource>, 4> _voices;
    float _targetRPM = 0;
    float _rpm = 0;
    float _currentVelocity = 0;
    float _throttlePercent = 0;
    /// Set in a debugger, to try the sound at speeds of one's own.
    bool _isDebug = false;
    bool _isEngineMute = false;
    EngineStatus _engineStatus = EngineStatus::TurnOff;
    Engine::Ref<Physics::RoverBlackBox> _rover;
    Engine::Subscriptions _roverDataSubscriber;
    Engine::Tween _engineFadeTurnOff;
};

}  // namespace Quarn::Audio
