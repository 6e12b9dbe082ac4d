/*
 * Wraps one pooled voice for a caller who sets it up, plays it and stops it. The constructor
 * reserves the voice, and End releases it and clears the reference, after which the null checks
 * turn further calls into no-ops. The end comes from a hard Stop, from a finished fade or from
 * Watch.
 */
#include "world/audio/mb_audio_clip.h"

#include "core/time/timer_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "world/audio/audio_manager.h"

namespace Quarn::Audio {

using namespace Engine;

namespace {

constexpr float kFadeOutTime = 0.2f;

}  // namespace

MBAudioClip::MBAudioClip(AudioSource& source) : _audioSource(source) {
    AudioSourcePool::SetReserved(source, true);
}

MBAudioClip& MBAudioClip::SetLoop() {
    if (_audioSource) _audioSource->SetLoop(true);
    return *this;
}

MBAudioClip& MBAudioClip::SetVolumeMultiply(float multiplier) {
    // Scales the current volume, so calls compound: 0.5 applied twice leaves a quarter.
    if (_audioSource) _audioSource->SetVolume(_audioSource->Volume() * multiplier);
    return *this;
}

MBAudioClip& MBAudioClip::SetRandomStartTime() {
    if (_audioSource) _audioSource->SetTime(CosmeticRandom().Range(0.0f, _audioSource->Clip()->Length()));
    return *this;
}

MBAudioClip& MBAudioClip::SetGlobalPosition(Vec3 point) {
    GlobalPosition = point;
    return *this;
}

void MBAudioClip::Play() {
    if (!_audioSource) return;
    _audioSource->SetSpatialBlend(GlobalPosition ? 1 : 0);
    _audioSource->Owner().SetPosition(GlobalPosition.value_or(AudioManager::CameraPosition()));
    if (PlayDelay <= 0) return Start();
    _delayedStart =
        Corvane::CancelOnEnd(Corvane::TimerManager::Instance().WaitUpdateTimeToDo(PlayDelay, [this] { Start(); }));
}

void MBAudioClip::Start() {
    if (!_audioSource) return;
    _started = true;
    _audioSource->Play();
}

void MBAudioClip::Stop(bool smooth) {
    if (!_audioSource) return;
    if (!smooth) return End();
    // A second smooth stop leaves the running fade alone, while a hard one cuts it short.
    if (_fade.IsAlive()) return;
    // The manager holds this handle until it has ended, and the voice that owns the fade dies with the manager.
    _fade = Tweens::Property(*_audioSource, &AudioSource::Volume, &AudioSource::SetVolume, 0, kFadeOutTime)
                .SetUnscaled()
                .OnComplete([this] { End(); });
}

void MBAudioClip::Watch(bool isAbandoned) {
    if (!_audioSource) return;
    // A voice not yet started is silent too, so _started tells it from one that has run out. A
    // pending delay keeps even an abandoned handle going.
    if (_started ? !_audioSource->IsPlaying() : isAbandoned && !_delayedStart) End();
}

void MBAudioClip::End() {
    _fade.Kill();
    _delayedStart.End();
    // Cleared before OnStop is raised, so a handler that calls back finds an ended handle.
    AudioSource& source = *std::exchange(_audioSource, nullptr);
    source.Stop();
    AudioSourcePool::SetReserved(source, false);
    OnStop.Raise();
}

void StopAndForget(std::shared_ptr<MBAudioClip>& handle) {
    if (const auto sound = std::exchange(handle, nullptr)) sound->Stop(true);
}

}  // namespace Quarn::Audio
