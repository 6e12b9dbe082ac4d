/*
 * Mixes four looping voices into an engine sound that follows the rover's reports. The
 * subscriptions made in BindToRover write the target speed and the throttle, OnUpdate eases the
 * speed towards its target, and the curves of each layer turn the eased speed into volume and
 * pitch. OnCreate must have made the voices, and Initialize supplied the layers, before an engine
 * starts. Muting is kept apart from the engine status, so an engine started while muted becomes
 * audible on unmuting.
 */
#include "world/audio/engine_audio_controller.h"

#include <limits>

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "rover/race/rover_black_box.h"
#include "world/audio/mixer_groups.h"

namespace Quarn::Audio {

using namespace Engine;

namespace {

constexpr float kFadeOutTime = 0.5f;

// Relies on the order of EngineClipType: the loops under load come first, up to AccelerationHigh,
// and the rest count as coasting.
bool IsUnderLoad(std::size_t layer) {
    return static_cast<EngineClipType>(layer) <= EngineClipType::AccelerationHigh;
}

}  // namespace

void EngineAudioController::OnCreate() {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        _voices[i] = Owner().Add<AudioSource>();
        _voices[i]->SetMixerGroup(IsUnderLoad(i) ? MixerGroups::kEngineUnderLoad : MixerGroups::kEngineCoasting);
    }
}

void EngineAudioController::OnUpdate() {
    if (_isEngineMute || _engineStatus == EngineStatus::TurnOff || !_rover) return;
    SmoothRpm(Time::Delta());
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        // With a throttle of 0.25 and a curve value of 0.8, a layer under load gets 0.2 and a
        // coasting one 0.6.
        _voices[i]->SetVolume(_layers[i].volume.Evaluate(_rpm) *
                              (IsUnderLoad(i) ? _throttlePercent : 1 - _throttlePercent));
        _voices[i]->SetPitch(_layers[i].pitch.Evaluate(_rpm));
    }
}

// A critically damped spring, solved exactly over the frame.
void EngineAudioController::SmoothRpm(float seconds) {
    constexpr float kRate = 2 / SmoothToTargetRpmTime;
    // From rest at 0 with a target of 1, a frame of 0.1 s has a rate of 10, an offset of -1 and a
    // drift of -1, so the speed comes to 1 - 2 * 0.368, about 0.26.
    const float offset = _rpm - _targetRPM;
    const float drift = (_currentVelocity + kRate * offset) * seconds;
    const float decay = std::exp(-kRate * seconds);
    _currentVelocity = (_currentVelocity - kRate * drift) * decay;
    _rpm = Clamp(_targetRPM + (offset + drift) * decay, std::numeric_limits<float>::denorm_min(), 1.0f);
}

void EngineAudioController::SetIsEngineMute(bool isMute) {
    _isEngineMute = isMute;
    if (isMute) {
        StopAllAudioSources();
    } else if (_engineStatus == EngineStatus::TurnOn) {
        SetupAllSources();
    }
}

void EngineAudioController::StartEngine() {
    BindToRover();
    if (std::exchange(_engineStatus, EngineStatus::TurnOn) == EngineStatus::TurnOn) return;
    // A fade left alive would later set TurnOff and stop the voices of the restarted engine.
    _engineFadeTurnOff.Kill();
    if (!_isEngineMute) SetupAllSources();
}

void EngineAudioController::StopEngine(bool smooth) {
    if (_engineStatus != EngineStatus::TurnOn) return;
    // Reports must end first, or a late one would overwrite the zeroed targets.
    _roverDataSubscriber.Clear();
    _targetRPM = 0;
    _throttlePercent = 0;
    if (!smooth || _isEngineMute) {
        _rpm = 0;
        StopAllAudioSources();
        _engineStatus = EngineStatus::TurnOff;
        return;
    }
    // OnUpdate still runs in this state, so the speed glides towards zero until the callback sets
    // TurnOff.
    _engineStatus = EngineStatus::FadeTurnOff;
    _engineFadeTurnOff = Tween::Sequence(*this)
                             .InsertCallback(EngineShutDownTime, [this] { _engineStatus = EngineStatus::TurnOff; })
                             .OnComplete([this] { StopAllAudioSources(); });
    for (AudioSource* voice : _voices) {
        _engineFadeTurnOff.Join(
            Tweens::Property(*voice, &AudioSource::Volume, &AudioSource::SetVolume, 0, kFadeOutTime));
    }
}

void EngineAudioController::BindToRover() {
    _roverDataSubscriber.Clear();
    _rover = Physics::RoverBlackBox::Instance();
    if (!_rover) return;
    const auto follow = [this](const Observable<float>& report, float& value) {
        _roverDataSubscriber += report.Subscribe([this, &value](float reported) {
            if (!_isDebug) value = std::abs(reported);
        });
    };
    follow(_rover->RealRPM, _targetRPM);
    follow(_rover->RealAccelerate, _throttlePercent);
}

void EngineAudioController::SetupAllSources() {
    for (std::size_t i = 0; i < _voices.size(); ++i) SetupAudioSource(static_cast<EngineClipType>(i));
}

void EngineAudioController::SetupAudioSource(EngineClipType type) {
    const auto index = static_cast<std::size_t>(type);
    const AudioClipPointer& clip = _layers[index].clip.Clip();
    if (!clip) return;
    AudioSource& voice = *_voices[index];
    voice.SetClip(clip);
    // Silent until the next OnUpdate sets the mix.
    voice.SetVolume(0);
    voice.SetLoop(true);
    voice.SetTime(CosmeticRandom().Range(0.0f, clip->Length()));
    voice.Play();
}

void EngineAudioController::StopAllAudioSources() {
    for (AudioSource* voice : _voices) voice->Stop();
}

}  // namespace Quarn::Audio
