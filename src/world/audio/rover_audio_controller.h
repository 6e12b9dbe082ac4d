#pragma once

#include <memory>

#include "engine/base/ordered_map.h"
#include "rover/ports.h"
#include "world/audio/mb_audio_clip.h"

namespace Quarn::Physics {
class RoverBlackBox;
}

namespace Quarn::Audio {

/// All that a race rover sounds like but for its engine: skidding, boosting, hits and the low-energy alarm.
class RoverAudioController : public RoverAudio {
public:
    /// Seconds for which one report of a sliding wheel keeps the skid sounding.
    static constexpr float AddSkidTime = 0.1f;
    /// The speeds of impact, in m/s, between which a hit grows to full volume.
    static constexpr float MinWheelGroundHitForce = 4;
    static constexpr float MaxWheelGroundHitForce = 15;
    static constexpr float VolumeAtMinWheelForce = 0;
    static constexpr float MinPartGroundHitForce = 5;
    static constexpr float MaxPartGroundHitForce = 15;
    static constexpr float VolumeAtMinForce = 0.2f;

    explicit RoverAudioController(Physics::RoverBlackBox& rover);
    /// That of the rover now racing, or null.
    static RoverAudioController* Current();

    /// A wheel slides on a surface with that sound. One surface sounds at a time.
    void AddWheelSkidTime(AudioClipsEnum clipId);
    void WheelStopSkid() { StopAndForget(_wheelSkidClip); }
    void BoostStart() override;
    void BoostStop() override;
    void PlayPartHitEffect(SpecialAudioFX kind, const Engine::Collider& other, Engine::Vec2 relativeVelocity,
                           std::optional<Engine::Vec3> position) override;
    void StopRoverSounds();

    void CheckLowFuelAlarmStatus();
    void SetLowFuelNotificationState(bool isEnable);
    /// Starts the alarm on the music's beat.
    Engine::Routine CoSyncWithMusic(AudioClipsEnum audioClipId);

private:
    void OnCreate() override;
    void OnDisable() override { StopRoverSounds(); }
    void OnUpdate() override;
    /// False when the loop cannot sound.
    bool StartSkid(AudioClipsEnum clipId);

    Engine::Ref<Physics::RoverBlackBox> _rover;
    std::shared_ptr<MBAudioClip> _wheelSkidClip;
    std::shared_ptr<MBAudioClip> _boostActiveClip;
    std::shared_ptr<MBAudioClip> _lowFuelAudio;
    Engine::RoutineHandle _coLowFuelAudioSync;
    int _countActiveBoost = 0;
    /// The surfaces that wheels have slid on lately, with the seconds that each report has left.
    Engine::OrderedMap<AudioClipsEnum, float> _wheelSkidClips;
    AudioClipsEnum _currentSkidClip = AudioClipsEnum::None;
};

}  // namespace Quarn::Audio
