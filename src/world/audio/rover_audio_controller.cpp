/*
 * Turns race events into skid, boost, hit and alarm sounds, requested through OrvikAudio. Wheel
 * reports give the skid loop a short time to live, which OnUpdate counts down; boosts share one
 * loop through a counter; hits are one-shots scaled by speed. Changes of energy and game state
 * lead to CheckLowFuelAlarmStatus, which switches the alarm. The loops are held as shared handles,
 * which are null when nothing sounds.
 */
#include "world/audio/rover_audio_controller.h"

#include "data/game_state/game_mode_manager.h"
#include "data/progress/current_biome.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "rover/layer_helper.h"
#include "rover/race/rover_black_box.h"
#include "world/audio/audio_manager.h"
#include "world/audio/background_audio_controller.h"
#include "world/audio/orvik_audio.h"
#include "world/vibration/vibration_manager.h"

namespace Quarn::Audio {

using namespace Engine;
using GameModes::GameModeManager;
using enum AudioClipsEnum;

namespace {

constexpr float kSkidVolume = 0.2f;

/// Not yet playing; null when it cannot sound.
std::shared_ptr<MBAudioClip> MakeLoop(AudioClipsEnum clipId) {
    const auto loop = OrvikAudio::Instance().PlayEffectWithManualStop(AudioClipTypes::Sfx, clipId);
    if (loop) loop->SetLoop();
    return loop;
}

AudioClipsEnum HitSoundOn(const Object& surface) {
    // Fluid is tested first, and the biome matters only for terrain, so a hit on another solid
    // object sounds as ground even on ice.
    if (LayerHelper::IsFluid(surface)) return PartLiquidHit;
    if (!LayerHelper::IsTerrain(surface)) return PartGroundHit;
    switch (Data::CurrentBiome()) {
        case BiomeType::Sand: return PartSandHit;
        case BiomeType::Ice: return PartSnowHit;
        default: return PartGroundHit;
    }
}

AudioClipsEnum AlarmOf(BiomeType biome) {
    switch (biome) {
        case BiomeType::Terra:
        case BiomeType::Halloween: return FuelLowTerra;
        case BiomeType::Cave: return FuelLowCave;
        case BiomeType::Acid: return FuelLowAcid;
        default: return FuelLowDefault;
    }
}

}  // namespace

RoverAudioController::RoverAudioController(Physics::RoverBlackBox& rover) : _rover(rover) {}

RoverAudioController* RoverAudioController::Current() {
    const auto rover = Physics::RoverBlackBox::Instance();
    return rover ? rover->Owner().Get<RoverAudioController>() : nullptr;
}

void RoverAudioController::OnCreate() {
    const auto check = [this](const auto&...) { CheckLowFuelAlarmStatus(); };
    Keep(_rover->RealEnergy.Subscribe(check));
    Keep(_rover->MaxEnergy.Subscribe(check));
    Keep(GameModeManager::Instance()->OnGameStateChangeAction.Subscribe(check));
}

void RoverAudioController::OnUpdate() {
    if (!_wheelSkidClip) return;
    std::vector<AudioClipsEnum> expired;
    for (auto& [clipId, timeLeft] : _wheelSkidClips) {
        // With frames of 0.03 s, a report's 0.1 s falls to 0.07, 0.04, 0.01 and then -0.02, so it
        // expires on the fourth frame.
        timeLeft -= Time::Delta();
        if (timeLeft < 0) expired.push_back(clipId);
    }
    for (const AudioClipsEnum clipId : expired) _wheelSkidClips.erase(clipId);
    if (_wheelSkidClips.contains(_currentSkidClip)) return;

    WheelStopSkid();
    // The surface reported last wins a tie.
    const std::pair<AudioClipsEnum, float>* longest = nullptr;
    for (const auto& entry : _wheelSkidClips) {
        if (!longest || entry.second >= longest->second) longest = &entry;
    }
    if (longest) StartSkid(longest->first);
}

void RoverAudioController::AddWheelSkidTime(AudioClipsEnum clipId) {
    // A repeated report resets the time instead of adding to it, so several wheels on one surface
    // do not prolong the skid.
    if (float* timeLeft = _wheelSkidClips.Find(clipId)) {
        *timeLeft = AddSkidTime;
        return;
    }
    if (clipId != _currentSkidClip) {
        WheelStopSkid();
        _wheelSkidClips.clear();
    }
    // The time is recorded only once the loop exists, so a failed start leaves no entry and the
    // next report tries again.
    if (!_wheelSkidClip && !StartSkid(clipId)) return;
    _wheelSkidClips.Add(clipId, AddSkidTime);
}

bool RoverAudioController::StartSkid(AudioClipsEnum clipId) {
    // The previous loop must have been stopped by now, as overwriting its handle would leave it
    // playing.
    _wheelSkidClip = MakeLoop(clipId);
    if (!_wheelSkidClip) return false;
    _wheelSkidClip->SetVolumeMultiply(kSkidVolume).SetRandomStartTime().Play();
    _currentSkidClip = clipId;
    return true;
}

void RoverAudioController::BoostStart() {
    // Two overlapping boosts count from 0 to 1, which starts the loop, and then to 2. The stops
    // count back to 1 and to 0, and the last one ends it. Starts and stops must therefore come in
    // pairs.
    if (OrvikAudio::UseH5Audio() || _countActiveBoost++ != 0) return;
    _boostActiveClip = MakeLoop(BoostActive);
    if (_boostActiveClip) _boostActiveClip->Play();
}

void RoverAudioController::BoostStop() {
    if (!OrvikAudio::UseH5Audio() && _countActiveBoost-- == 1) StopAndForget(_boostActiveClip);
}

void RoverAudioController::PlayPartHitEffect(SpecialAudioFX kind, const Collider& other, Vec2 relativeVelocity,
                                             std::optional<Vec3> position) {
    float volume = 0;
    if (kind == SpecialAudioFX::WheelGroundHit) {
        const float speed = std::abs(relativeVelocity.y);
        if (speed < MinWheelGroundHitForce) return;
        // Grows linearly with the vertical speed: 9.5 m/s gives 5.5 / 11 = 0.5.
        volume = VolumeAtMinWheelForce +
                 (speed - MinWheelGroundHitForce) / (MaxWheelGroundHitForce - MinWheelGroundHitForce);
    } else if (kind == SpecialAudioFX::PartGroundHit) {
        const float speed = glm::length(relativeVelocity);
        if (speed < MinPartGroundHitForce) return;
        if (speed > MinPartGroundHitForce) Vibration::VibrationManager::Instance().Vibrate(VibrationTypes::Selection);
        // At 10 m/s this gives 0.2 + 5 / 10 = 0.7.
        volume = VolumeAtMinForce + (speed - MinPartGroundHitForce) / (MaxPartGroundHitForce - MinPartGroundHitForce);
    }
    OrvikAudio::Instance().PlayAudioEffect(AudioClipTypes::Sfx, HitSoundOn(other.Owner()),
                                           AudioClipConfig{.Volume = volume, .GlobalPosition = position});
}

void RoverAudioController::StopRoverSounds() {
    WheelStopSkid();
    StopAndForget(_boostActiveClip);
    SetLowFuelNotificationState(false);
}

void RoverAudioController::CheckLowFuelAlarmStatus() {
    // The energy must be above zero, so the alarm falls silent once it is used up.
    const bool isWanted = IsRunning() && _rover->IsEnergyInRedZone() && _rover->RealEnergy.Value() > 0 &&
                          GameModeManager::Instance()->State() == GameModeManager::GAME_RUNING;
    // A routine still waiting for the music counts as on; otherwise each energy report would
    // restart the wait.
    const bool isOn = _lowFuelAudio || _coLowFuelAudioSync.IsRunning();
    if (isWanted != isOn) SetLowFuelNotificationState(isWanted);
}

void RoverAudioController::SetLowFuelNotificationState(bool isEnable) {
    // Both are ended in either case, so switching off also cancels an alarm that is still waiting,
    // and switching on never leaves two.
    StopAndForget(_lowFuelAudio);
    _coLowFuelAudioSync.Stop();
    if (isEnable) _coLowFuelAudioSync = StartRoutine(CoSyncWithMusic(AlarmOf(Data::CurrentBiome())));
}

Routine RoverAudioController::CoSyncWithMusic(AudioClipsEnum audioClipId) {
    if (OrvikAudio::UseH5Audio()) co_return;
    const AudioManager& manager = *AudioManager::Instance();
    const AudioSource& music = manager.BackgroundController().CurrentSource();
    const ClipSlot* alarm = manager.AudioClipsData ? manager.AudioClipsData->GetClip(audioClipId) : nullptr;
    if (!alarm || !music.Clip()) co_return;

    const float bar = alarm->Clip()->Length();
    // Waits until the music reaches the next multiple of the alarm's length: for an alarm of 2 s
    // and music at 4.6 s that is 6 s, a wait of 1.4 s. If the music clip ends at 5.5 s, the wait
    // is cut to 0.9 s.
    co_await Seconds(std::min(bar * std::ceil(music.Time() / bar), music.Clip()->Length()) - music.Time());
    _lowFuelAudio = MakeLoop(audioClipId);
    if (_lowFuelAudio) _lowFuelAudio->Play();
}

}  // namespace Quarn::Audio
